// Events: agencies, drivers, crews and operators of orders and quotes, contracts, price lists, music and ceremonies.
#include "app/declaracoestabelas_familias.h"

// Builds, afresh on each call and without reading or changing any shared state, the list of table
// declarations for events, from agencies and crews to contracts and music. Each field is one
// semicolon-separated string whose position gives the meaning: "Preço;PRECO;N;12;2;" holds label,
// column name, type letter, width and decimals, and some add three on/off flags. Indices repeat
// column names, not labels, with a semicolon joining the parts of a compound one, so renaming a
// column means changing its index too. iofProduto3s omits ForceCREATE and so keeps the default of
// DeclaracaoTABELA. Designated initializers must follow the member order of that struct.
QList<DeclaracaoTABELA> rDeclaracoesEVENTOS() {
  return {
      {
          .Nome = QStringLiteral("iofAgencia"),
          .Campos =
              {
                  QStringLiteral("nº  da  agencia;NUM_AGENCIA;N;8;0;"),
                  QStringLiteral("Nome  ou  razão  social  da  agencia;NOME_DA_AGENCIA;C;80;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Inscrição Estadual;Inscri_EST;c;20;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Rua;RUA;C;60;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;30;0;"),
                  QStringLiteral("Cidade;CIDADE;C;30;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Acrescimo %;AcrescimoP;n;9;2;"),
                  QStringLiteral("Desconto %;DescontoP;N;9;2;"),
                  QStringLiteral("Comissão %;COMISSAO;N;9;2;"),
                  QStringLiteral("Tabela  de  preço;NUM_TABELA;n;8;0;"),
                  QStringLiteral("EMail;EMail;c;90;0;"),
                  QStringLiteral("nº do banco;NUM_BANCO;C;10;0;"),
                  QStringLiteral("Nome  do  banco;NOME_DO_BANCO;C;50;0;"),
                  QStringLiteral("nº da agencia;NUM_AGENCIA_BANCO;C;10;0;"),
                  QStringLiteral("Nome  da  agencia;NOME_DA_AGENCIA_BANCO;C;60;0;"),
                  QStringLiteral("Conta;Conta;c;20;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_AGENCIA"),
                  QStringLiteral("NOME_DA_AGENCIA"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fAgencia"),
      },
      {
          .Nome = QStringLiteral("iofMotorista"),
          .Campos =
              {
                  QStringLiteral("Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do MOTORISTA;NOME_DO_MOTORISTA;C;60;0;"),
                  // As wide as the person's phones in the staff register, which writes them here
                  // with the person's row; a narrower column cut them.
                  QStringLiteral("Fone;FONE;C;36;0;"),
                  QStringLiteral("Celular;CELULAR;C;36;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_MOTORISTA"),
                  QStringLiteral("NOME_DO_MOTORISTA"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fMotorista"),
      },
      {
          .Nome = QStringLiteral("iofEquipe"),
          .Campos =
              {
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  // As wide as the person's phones in the staff register, which writes them here
                  // with the person's row; a narrower column cut them.
                  QStringLiteral("Fone;FONE;C;36;0;"),
                  QStringLiteral("Celular;CELULAR;C;36;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("tipo documento;TIPO_DOCUMENTO;C;1;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEquipe"),
      },
      {
          .Nome = QStringLiteral("iofAgenciaPEDIDO"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nº da AGENCIA;NUM_AGENCIA;N;8;0;off;on;on;"),
                  QStringLiteral("Nome da AGENCIA;NOME_DA_AGENCIA;C;60;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("AcrescimoP;AcrescimoP;n;9;2;"),
                  QStringLiteral("Acrescimo;Acrescimo;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
                  QStringLiteral("NUM_AGENCIA"),
                  QStringLiteral("NOME_DA_AGENCIA"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fAgenciaPEDIDO"),
      },
      {
          .Nome = QStringLiteral("iofMotoristaPEDI"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do MOTORISTA;NOME_DO_MOTORISTA;C;60;0;"),
                  // As wide as the order's phone: the order's save writes it into these rows,
                  // whose list has no phone of its own, and a narrower column cut it.
                  QStringLiteral("Fone;FONE;C;60;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("Veiculo;VEICULO;c;20;0;"),
                  QStringLiteral("Observação;OBSERVACAO;c;60;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
                  QStringLiteral("NUM_MOTORISTA"),
                  QStringLiteral("NOME_DO_MOTORISTA"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fMotoristaPEDI"),
      },
      {
          .Nome = QStringLiteral("iofEquipeMONTAped"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  // As wide as the order's phone: the order's save writes it into these rows,
                  // whose list has no phone of its own, and a narrower column cut it.
                  QStringLiteral("Fone;FONE;C;60;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("DESPESAs;DESPESAs;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEquipeMONTAped"),
      },
      {
          .Nome = QStringLiteral("iofEquipeDESMONTAped"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  // As wide as the order's phone: the order's save writes it into these rows,
                  // whose list has no phone of its own, and a narrower column cut it.
                  QStringLiteral("Fone;FONE;C;60;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("DESPESAs;DESPESAs;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEquipeDESMONTAped"),
      },
      {
          .Nome = QStringLiteral("iofOperadorPEDI"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  // As wide as the order's phone: the order's save writes it into these rows,
                  // whose list has no phone of its own, and a narrower column cut it.
                  QStringLiteral("Fone;FONE;C;60;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("DESPESAs;DESPESAs;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fOperadorPEDI"),
      },
      {
          .Nome = QStringLiteral("iofProduto3s"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;c;10;0;off;on;on;"),
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Nota;Nota;c;10;0;"),
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;off;on;on;"),
                  QStringLiteral("Codigo de Barra;CODIGO_DE_BARRA;C;13;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Quantidade;QtdFORNECEDOR;N;12;3;"),
                  QStringLiteral("Unidade;UNIDADE;C;3;0;"),
                  QStringLiteral("Preço;PRECO;N;12;2;"),
              },
          .Indices =
              {
                  QStringLiteral("Grupo;Codigo"),
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fProduto3s"),
      },
      {
          .Nome = QStringLiteral("iofFornePRutil"),
          .Campos =
              {
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Pedido;PEDIDO;c;10;0;"),
                  QStringLiteral("Nota;Nota;c;10;0;"),
                  QStringLiteral("Nº do Fornecedor;NUM_Fornecedor;N;8;0;"),
                  QStringLiteral("Razão Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;40;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Fax;FAX;C;23;0;"),
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;off;on;on;"),
                  QStringLiteral("Codigo de Barra;CODIGO_DE_BARRA;C;13;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
                  QStringLiteral("Unidade;UNIDADE;C;3;0;"),
                  QStringLiteral("Preço;PRECO;N;9;2;"),
                  QStringLiteral("Total_do_ITEM;TOTAL_DO_ITEM;N;12;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("Pedido"),
                  QStringLiteral("Orcamento"),
                  QStringLiteral("NUM_Fornecedor"),
                  QStringLiteral("NUM_PRODUTO"),
                  QStringLiteral("GRUPO;CODIGO"),
                  QStringLiteral("Pedido;GRUPO;CODIGO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fFornePRutil"),
      },
      {
          .Nome = QStringLiteral("iofEquipeMONTAorca"),
          .Campos =
              {
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("DESPESAs;DESPESAs;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("ORCAMENTO"),
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEquipeMONTAorca"),
      },
      {
          .Nome = QStringLiteral("iofEquipeDESMONTAorca"),
          .Campos =
              {
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("DESPESAs;DESPESAs;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("ORCAMENTO"),
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEquipeDESMONTAorca"),
      },
      {
          .Nome = QStringLiteral("iofMotoristaORCA"),
          .Campos =
              {
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Nº do MOTORISTA;NUM_MOTORISTA;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do MOTORISTA;NOME_DO_MOTORISTA;C;60;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("Veiculo;VEICULO;c;20;0;"),
                  QStringLiteral("Observação;OBSERVACAO;c;60;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("ORCAMENTO"),
                  QStringLiteral("NUM_MOTORISTA"),
                  QStringLiteral("NOME_DO_MOTORISTA"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fMotoristaORCA"),
      },
      {
          .Nome = QStringLiteral("iofOperadorORCA"),
          .Campos =
              {
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Nº do FUNCIONARIO;NUM_FUNCIONARIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do FUNCIONARIO;NOME_DO_FUNCIONARIO;C;60;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Valor;Valor;n;9;2;"),
                  QStringLiteral("DESPESAs;DESPESAs;n;9;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("ORCAMENTO"),
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME_DO_FUNCIONARIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fOperadorORCA"),
      },
      {
          .Nome = QStringLiteral("iofCONTRATOs"),
          .Campos =
              {
                  QStringLiteral("Nº do CONTRATO;NUM_CONTRATO;n;12;0;"),
                  QStringLiteral("Razão Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("RG;RG;C;19;0;"),
                  QStringLiteral("Fone;FONE;C;32;0;"),
                  QStringLiteral("Rua;RUA;C;60;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;30;0;"),
                  QStringLiteral("Cidade;CIDADE;C;30;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Evento;Evento;C;44;0;"),
                  QStringLiteral("Nome;NomeEVENTO;c;44;0;"),
                  QStringLiteral("Para  o  dia;DataEVENTO;C;30;0;"),
                  QStringLiteral("Hora inicio;HoraInicio;C;8;0;"),
                  QStringLiteral("LOCAL  do  EVENTO;LOCALdoEVENTO;C;94;0;"),
                  QStringLiteral("Valor  total  do  evento;VALOR_TOTAL;N;12;2;"),
                  QStringLiteral("Forma  de  pagamento;FormaPAG;C;54;0;"),
                  QStringLiteral("Data do contrato;Data;D;8;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("Raz_Social"),
                  QStringLiteral("NUM_CONTRATO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCONTRATOs"),
      },
      {
          .Nome = QStringLiteral("iofCONTRATOsSERVICOs"),
          .Campos =
              {
                  QStringLiteral("Nº do CONTRATO;NUM_CONTRATO;n;12;0;"),
                  QStringLiteral("Serviços;SERVICOs;C;94;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_CONTRATO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCONTRATOsSERVICOs"),
      },
      {
          .Nome = QStringLiteral("iofCONTRATOsTESTEMULHAs"),
          .Campos =
              {
                  QStringLiteral("Nº do CONTRATO;NUM_CONTRATO;n;12;0;"),
                  QStringLiteral("Nome;NOME;c;44;0;"),
                  QStringLiteral("RG;RG;C;19;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_CONTRATO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCONTRATOsTESTEMULHAs"),
      },
      {
          .Nome = QStringLiteral("iofCONTRATOsCHEQUEs"),
          .Campos =
              {
                  QStringLiteral("Nº do CONTRATO;NUM_CONTRATO;n;12;0;"),
                  QStringLiteral("Nº do BANCO;NUM_BANCO;C;10;0;"),
                  QStringLiteral("Nome do BANCO;NOME_DO_BANCO;C;30;0;"),
                  QStringLiteral("Nº da AGENCIA;NUM_AGENCIA;C;10;0;"),
                  QStringLiteral("Conta;Conta;c;20;0;"),
                  QStringLiteral("Nº do CHEQUE;NUM_CHEQUE;C;12;0;"),
                  QStringLiteral("Data;Data;D;8;0;"),
                  QStringLiteral("Valor;Valor;N;12;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_CONTRATO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCONTRATOsCHEQUEs"),
      },
      {
          .Nome = QStringLiteral("iofPRECOsITENs"),
          .Campos =
              {
                  QStringLiteral("Nº do ITEM;NUM_ITEM;N;8;0;"),
                  QStringLiteral("Codigo;CODIGO;C;90;0;"),
                  QStringLiteral("Grupo;GRUPO;C;90;0;"),
                  QStringLiteral("Preço;PRECO;N;12;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("Grupo;Codigo"),
                  QStringLiteral("NUM_ITEM"),
                  QStringLiteral("GRUPO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fPRECOsITENs"),
      },
      {
          .Nome = QStringLiteral("iofPRECOsDESCRICAO"),
          .Campos =
              {
                  QStringLiteral("Nº do ITEM;NUM_ITEM;N;8;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;90;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_ITEM"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fPRECOsDESCRICAO"),
      },
      {
          .Nome = QStringLiteral("iofAgenciaCLI"),
          .Campos =
              {
                  QStringLiteral("nº  da  agencia;NUM_AGENCIA;N;8;0;"),
                  QStringLiteral("Nome  ou  razão  social  da  agencia;NOME_DA_AGENCIA;C;80;0;"),
                  QStringLiteral("Nº do CLIENTE;NUM_CLIENTE;N;8;0;"),
                  QStringLiteral("Razão social;RAZ_SOCIAL;C;70;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_AGENCIA"),
                  QStringLiteral("RAZ_SOCIAL"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fAgenciaCLI"),
      },
      {
          .Nome = QStringLiteral("iofMUSICAs"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;9;0;"),
                  QStringLiteral("Seleção  musical;SELECAO;c;50;0;"),
                  QStringLiteral("Cliente Nº;NUM_Cliente;N;8;0;"),
                  QStringLiteral("Razão Social;RAZ_SOCIAL;C;90;0;"),
                  QStringLiteral("LOCAL  do  EVENTO;LOCALdoEVENTO;C;94;0;"),
                  QStringLiteral("Tema ;TEMA;C;70;0;"),
                  QStringLiteral("Referencia;REFERENCIA;C;70;0;"),
                  QStringLiteral("Data inicial;DataINI;d;8;0;"),
                  QStringLiteral("Data final;DataFIM;d;8;0;"),
                  QStringLiteral("Hora do inicio;HoraInicio;C;5;0;"),
                  QStringLiteral("e fim do evento;HoraFIM;C;5;0;"),
                  QStringLiteral("Recepção;RECEPCAO;C;254;0;"),
                  QStringLiteral("Coquetel;COQUETEL;C;254;0;"),
                  QStringLiteral("Almoço;ALMOCO;C;254;0;"),
                  QStringLiteral("Jantar;Jantar;C;254;0;"),
                  QStringLiteral("DJ;DJ;C;82;0;"),
                  QStringLiteral("Observações para o DJ;OBSERVACAO;C;254;0;"),
                  QStringLiteral("Agrupar ITENs;AGRUPAR_ITENs;C;254;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fMUSICAs"),
      },
      {
          .Nome = QStringLiteral("iofCerimonia1"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;9;0;"),
                  QStringLiteral("Momento;MOMENTO;C;70;0;"),
                  QStringLiteral("MUSICA;MUSICA;C;254;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCerimonia1"),
      },
      {
          .Nome = QStringLiteral("iofCerimonia2"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;9;0;"),
                  QStringLiteral("Momento;MOMENTO;C;70;0;"),
                  QStringLiteral("MUSICA;MUSICA;C;254;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCerimonia2"),
      },
      {
          .Nome = QStringLiteral("iofEstiloMUSICAL"),
          .Campos =
              {
                  QStringLiteral("Pedido;PEDIDO;C;9;0;"),
                  QStringLiteral("Estilo MUSICAL;EstiloMUSICAL;C;70;0;"),
                  QStringLiteral("MUSICA;MUSICA;C;254;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("PEDIDO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEstiloMUSICAL"),
      },
      {
          .Nome = QStringLiteral("iofAgenciaCONTATO"),
          .Campos =
              {
                  QStringLiteral("nº  da  agencia;NUM_AGENCIA;N;8;0;"),
                  QStringLiteral("Nome  ou  razão  social  da  agencia;NOME_DA_AGENCIA;C;80;0;"),
                  QStringLiteral("Contato / nome;NOME;C;60;0;"),
                  QStringLiteral("Função / cargo;CARGO;C;40;0;"),
                  QStringLiteral("Email;EMAIL;C;90;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_AGENCIA"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fAgenciaCONTATO"),
      },
  };
}
