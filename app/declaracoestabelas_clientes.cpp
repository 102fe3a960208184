// Clients: their settings, codes, vouchers and addresses.
#include "app/declaracoestabelas_familias.h"

// Supplies the third block of the catalogue, after the stock tables. Apart from fClienteFINAL,
// which holds just a client number and a name, every table here repeats the client's number,
// company name, CGC_CPF and branch in its own columns. A change to one of these in fCliente
// therefore does not reach the other tables by itself; whoever writes it has to carry it over.
// Widths are also declared table by table: FILIAL has 40 characters in fCliente and fEndFisc and
// 12 in the other tables that have it, so widening one leaves the rest as they are.
QList<DeclaracaoTABELA> rDeclaracoesCLIENTES() {
  // Rows stay in this order because the table catalogue receives them so. The index
  // "Cgc_Cpf;Filial" serves lookups by document plus branch, since branches of one company can
  // share the document; fCliente, fCfgFCLI and the three address tables declare it. It is not
  // marked as unique here. Only fEndFisc and fClienteFINAL set ForceCREATE; the others depend on
  // the installation's own table list. In ";FOTO;C;254;0;" the label is empty, but its semicolon
  // has to stay: without it FOTO would be read as the label and C as the column name.
  return {
      {
          .Nome = QStringLiteral("iofCliente"),
          .Campos =
              {
                  QStringLiteral("Nº do CLIENTE;NUM_CLIENTE;N;8;0;off;on;on;"),
                  QStringLiteral("Razão social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;40;0;"),
                  QStringLiteral("Inscrição Estadual;INSCRI_EST;C;20;0;"),
                  QStringLiteral("Nome Fantasia;FANTASIA;C;60;0;"),
                  QStringLiteral("EMail;EMail;c;90;0;"),
                  QStringLiteral("HomePage;HomePage;c;90;0;"),
                  QStringLiteral("Contato;CONTATO;C;50;0;"),
                  QStringLiteral("DDD;DDD;C;6;0;"),
                  QStringLiteral("Fone;FONE;C;32;0;"),
                  QStringLiteral("Celular;CELULAR;C;32;0;"),
                  QStringLiteral("Fax;FAX;C;32;0;"),
                  QStringLiteral("Cadastro;CADASTRO;D;8;0;"),
                  QStringLiteral("Restrição;RESTRICAO;C;1;0;"),
                  QStringLiteral("Desconto %;DescontoP;N;6;2;"),
                  QStringLiteral("Tabela  de  preço;NUM_TABELA;n;7;0;"),
                  QStringLiteral("Obs.restrição;ObsRESTRICAO;C;90;0;"),
                  QStringLiteral(";FOTO;C;254;0;"),
                  QStringLiteral("FotoBLOB;FotoBLOB;G;9;0;"),
              },
          .Indices =
              {
                  QStringLiteral("Cgc_Cpf;Filial"),
                  QStringLiteral("Raz_Social"),
                  QStringLiteral("NUM_Cliente"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCliente"),
      },
      {
          .Nome = QStringLiteral("iofCfgFCLI"),
          .Campos =
              {
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Aliq_Icms;ALIQ_ICMS;N;2;0;"),
                  QStringLiteral("Base Icms Com IPI;BASE_ICMS_COM_IPI;C;1;0;"),
                  QStringLiteral("Aliq_Ipi;ALIQ_IPI;N;2;0;"),
                  QStringLiteral("Redução do Icms;REDUCAO_ICMS;N;9;4;"),
                  QStringLiteral("Redução do Ipi;REDUCAO_IPI;N;9;4;"),
                  QStringLiteral("Texto Redução Icms;TEXTO_REDUCAO_ICMS;C;254;0;"),
                  QStringLiteral("Texto Redução Ipi;TEXTO_REDUCAO_IPI;C;254;0;"),
              },
          .Indices =
              {
                  QStringLiteral("Cgc_Cpf;Filial"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCfgFCLI"),
      },
      {
          .Nome = QStringLiteral("iofCfgFCP"),
          .Campos =
              {
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Cla_Fiscal;CLA_FISCAL;C;2;0;"),
                  QStringLiteral("Sit_Tributaria;SIT_TRIBUTARIA;C;2;0;"),
                  QStringLiteral("Aliq_Icms;ALIQ_ICMS;N;2;0;"),
                  QStringLiteral("Base_Icms_Com_IpI;BASE_ICMS_COM_IPI;C;1;0;"),
                  QStringLiteral("Aliq_Ipi;ALIQ_IPI;N;2;0;"),
                  QStringLiteral("Redução_Icms;REDUCAO_ICMS;N;9;4;"),
                  QStringLiteral("Redução_Ipi;REDUCAO_IPI;N;9;4;"),
                  QStringLiteral("Texto_Redução_Icms;TEXTO_REDUCAO_ICMS;C;254;0;"),
                  QStringLiteral("Texto_Redução_Ipi;TEXTO_REDUCAO_IPI;C;254;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCfgFCP"),
      },
      {
          .Nome = QStringLiteral("iofCod_CLI"),
          .Campos =
              {
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Codigo do Cliente Para o Produto;CODIGO_CLIENTE;C;99;0;"),
                  QStringLiteral("Descrição do Cliente Para o Produto;DESCRICAO_CLIENTE;C;254;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCod_CLI"),
      },
      {
          .Nome = QStringLiteral("iofValeCLI"),
          .Campos =
              {
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Orçamento;ORCAMENTO;C;10;0;"),
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nota;NOTA;C;10;0;"),
                  QStringLiteral("Restrição;RESTRICAO;C;1;0;"),
                  QStringLiteral("Valor;VALOR;N;12;2;"),
                  QStringLiteral("OK;OK;C;1;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fValeCLI"),
      },
      {
          .Nome = QStringLiteral("iofEndEntr"),
          .Campos =
              {
                  QStringLiteral("Numero do Item;Item;N;8;0;"),
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Rua;RUA;C;60;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;30;0;"),
                  QStringLiteral("Cidade;CIDADE;C;30;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  // The street, its number and complement kept apart (here and in the other two
                  // address tables), joined into RUA by the maintenance tool's address repair.
                  QStringLiteral("Rua ( sem  o  número );SoRUA;C;60;0;"),
                  QStringLiteral("nº;NUMERO;C;9;0;"),
                  QStringLiteral("Complemento;COMPLEMENTO;C;21;0;"),
              },
          .Indices =
              {
                  QStringLiteral("Cgc_Cpf;Filial"),
                  QStringLiteral("Rua"),
                  QStringLiteral("RAZ_SOCIAL"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEndEntr"),
      },
      {
          .Nome = QStringLiteral("iofEndFisc"),
          .Campos =
              {
                  QStringLiteral("Numero do Item;Item;N;8;0;"),
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  // As wide as the client's own branch: the client register writes the
                  // branch here with the client's row, and a narrower column cut it.
                  QStringLiteral("Filial;FILIAL;C;40;0;"),
                  QStringLiteral("Rua;RUA;C;70;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;50;0;"),
                  QStringLiteral("Cidade;CIDADE;C;40;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Rua ( sem  o  número );SoRUA;C;70;0;"),
                  QStringLiteral("nº;NUMERO;C;9;0;"),
                  QStringLiteral("Complemento;COMPLEMENTO;C;21;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_CLIENTE"),
                  QStringLiteral("Cgc_Cpf;Filial"),
                  QStringLiteral("RAZ_SOCIAL"),
                  QStringLiteral("Rua"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEndFisc"),
      },
      {
          .Nome = QStringLiteral("iofEndCobr"),
          .Campos =
              {
                  QStringLiteral("Numero do Cliente;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Raz_Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Rua;RUA;C;60;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;30;0;"),
                  QStringLiteral("Cidade;CIDADE;C;30;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Rua ( sem  o  número );SoRUA;C;60;0;"),
                  QStringLiteral("nº;NUMERO;C;9;0;"),
                  QStringLiteral("Complemento;COMPLEMENTO;C;21;0;"),
              },
          .Indices =
              {
                  QStringLiteral("Cgc_Cpf;Filial"),
                  QStringLiteral("Rua"),
                  QStringLiteral("RAZ_SOCIAL"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEndCobr"),
      },
      {
          .Nome = QStringLiteral("iofClienteFINAL"),
          .Campos =
              {
                  QStringLiteral("nº  do  cliente;NUM_CLIENTE;N;8;0;"),
                  QStringLiteral("Nome  ou  razão  social  do  cliente  final;NOME_CLIENTE_FINAL;C;70;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_CLIENTE"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fClienteFINAL"),
      },
  };
}
