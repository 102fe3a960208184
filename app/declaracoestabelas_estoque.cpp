// Products and stock: prices, kits, suppliers, movements, returns, serial numbers, photos.
#include "app/declaracoestabelas_familias.h"

// Supplies the second block of the catalogue, right after the system tables. Products are tied
// together by repeated columns, not by declared foreign keys: GRUPO is 20 wide in every table
// here, and CODIGO is 24 wide wherever it appears, so a change to either width has to be made in
// all of them. NUM_PRODUTO is not a common key: fCfgFisc, fMovProd, fEstoque, fDevPROD, fEntraPR
// and fSaidaPR hold the code and group without it, so their rows can be matched to a product only
// through those columns or the barcode.
QList<DeclaracaoTABELA> rDeclaracoesESTOQUE() {
  // Column names differ between tables that hold the same kind of value: the average cost is CUSTO
  // in fProduto but CUSTO_MEDIO in fMovProd and fEstoque, and PRECO and PRECO_MEDIO differ
  // likewise, so a copy by equal names would miss them. Precision varies too: QUANTIDADE has three
  // decimals in fProduto, two in fItensPR and none in fEstoqueEXTERNO. The VerificarESTOQUE
  // definition is written as two adjacent literals that the compiler joins into one list element;
  // a comma between them would make two broken field lines. "Grupo;Codigo" indexes the pair, while
  // "Codigo" serves searches by code alone.
  return {
      {
          .Nome = QStringLiteral("iofProduto"),
          .Campos =
              {
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;off;on;on;"),
                  QStringLiteral("Codigo de barra;CODIGO_DE_BARRA;C;13;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Alteração;ALTERACAO;D;8;0;"),
                  QStringLiteral("Validade;Validade;D;8;0;"),
                  QStringLiteral("Estoque;Estoque;N;12;3;off;"),
                  QStringLiteral("Disponivel;Disponivel;N;12;3;off;"),
                  QStringLiteral("Reservado;Reservado;N;12;3;off;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
                  QStringLiteral("Qtd.Minima;QTD_MINIMA;N;10;3;"),
                  QStringLiteral("Unidade;UNIDADE;C;3;0;"),
                  QStringLiteral("Custo Medio;CUSTO;N;12;2;"),
                  QStringLiteral("Preço Medio;PRECO;N;12;2;"),
                  QStringLiteral("Preço mínimo;MINIMO;N;12;2;"),
                  QStringLiteral("Comissão do Vendedor;Comissao_Vendedor;n;5;2;"),
                  QStringLiteral("Comissão do Representante;Comissao_Representante;n;5;2;"),
                  QStringLiteral("Cf_Op;CF_OP;C;4;0;"),
                  QStringLiteral("Deve Ser Impresso;DEVE_SER_IMPRESSO;C;1;0;"),
                  QStringLiteral("Produto INDISPONIVEL ATÉ;NAO_VENDER_ATE;D;8;0;"),
                  QStringLiteral("FOTO;FOTO;c;254;0;"),
                  QStringLiteral("FotoBLOB;FotoBLOB;G;9;0;"),
                  QStringLiteral("Potencia / consumo  em  amperes ;Amperes;n;12;2;"),
                  QStringLiteral("Potencia  em  watts ;Watts;n;12;2;"),
                  QStringLiteral("Verificar  a  disponibilidade  desse  produto  nos  oçamentos  e/ou  "
                                 "pedidos;VerificarESTOQUE;c;2;0;"),
                  QStringLiteral("Tela;QMENUESTOQUE;c;20;0;off;"),
                  QStringLiteral("Usuario;USUARIO;c;30;0;off;"),
                  QStringLiteral("Nº  da  EMPRESA;NUM_EMPRESA;N;10;0;off;"),
              },
          .Indices =
              {
                  QStringLiteral("Codigo"),
                  QStringLiteral("Descricao"),
                  QStringLiteral("Grupo;Codigo"),
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fProduto"),
      },
      {
          .Nome = QStringLiteral("iofCfgFisc"),
          .Campos =
              {
                  QStringLiteral("Codigo De Barra;Codigo_De_Barra;c;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cla_Fiscal;CLA_FISCAL;C;2;0;"),
                  QStringLiteral("Sit_Tributaria;SIT_TRIBUTARIA;C;2;0;"),
                  QStringLiteral("Aliq_Icms;ALIQ_ICMS;N;2;0;"),
                  QStringLiteral("Base Icms com IPI;BASE_ICMS_COM_IPI;C;1;0;off;"),
                  QStringLiteral("Aliq_Ipi;ALIQ_IPI;N;2;0;"),
                  QStringLiteral("Redução Icms;REDUCAO_ICMS;N;9;4;"),
                  QStringLiteral("Redução Ipi;REDUCAO_IPI;N;9;4;"),
                  QStringLiteral("Texto Redução Icms;TEXTO_REDUCAO_ICMS;C;254;0;"),
                  QStringLiteral("Texto Redução Ipi;TEXTO_REDUCAO_IPI;C;254;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCfgFisc"),
      },
      {
          .Nome = QStringLiteral("iofPrecoPR"),
          .Campos =
              {
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;"),
                  QStringLiteral("Codigo de barra;CODIGO_DE_BARRA;C;13;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Custo;CUSTO;N;12;2;"),
                  QStringLiteral("Preço;PRECO;N;12;2;"),
                  QStringLiteral("Data;DATA;D;8;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("Codigo"),
                  QStringLiteral("Grupo;Codigo"),
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fPrecoPR"),
      },
      {
          .Nome = QStringLiteral("iofItensPR"),
          .Campos =
              {
                  QStringLiteral("Nº do PRODUTO;NUM_PRODUTO;N;8;0;"),
                  QStringLiteral("Codigo  de  barra;CODIGO_DE_BARRA;c;25;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;9;2;"),
              },
          .Indices =
              {
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fItensPR"),
      },
      {
          .Nome = QStringLiteral("iofFornePR"),
          .Campos =
              {
                  QStringLiteral("Nº do Fornecedor;NUM_Fornecedor;N;8;0;"),
                  QStringLiteral("Orçamento;ORCAMENTO;c;10;0;"),
                  QStringLiteral("Pedido;PEDIDO;c;10;0;"),
                  QStringLiteral("Razão Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;40;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Fax;FAX;C;23;0;"),
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;off;on;on;"),
                  QStringLiteral("Codigo de barra;CODIGO_DE_BARRA;C;13;0;"),
                  QStringLiteral("Vencimento;VENCIMENTO;D;8;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
                  QStringLiteral("Unidade;UNIDADE;C;3;0;"),
                  QStringLiteral("Preço;PRECO;n;9;2;"),
                  QStringLiteral("Total do ITEM;TOTAL_DO_ITEM;N;12;3;"),
                  QStringLiteral("Preço ANTERIOR;PrecoANTERIOR;N;9;2;"),
                  // The supplier's own code of the product, filled into the item grids.
                  QStringLiteral("Cod.FORNEC;COD_FORNECEDOR;C;24;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_Fornecedor"),
                  QStringLiteral("NUM_PRODUTO"),
                  QStringLiteral("GRUPO;CODIGO"),
                  // The product register keeps a product's suppliers by its code, as it
                  // keeps its prices, serial numbers and photo.
                  QStringLiteral("Codigo"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fFornePR"),
      },
      {
          .Nome = QStringLiteral("iofFaixaP"),
          .Campos =
              {
                  QStringLiteral("Faixa_De_Preco;FAIXA_DE_PRECO;C;2;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Comissão do Vendedor;COMISSAO_VENDEDOR;N;5;2;"),
                  QStringLiteral("Comissão do Representante;COMISSAO_REPRESENTANTE;N;5;2;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fFaixaP"),
      },
      {
          .Nome = QStringLiteral("iofMovProd"),
          .Campos =
              {
                  QStringLiteral("Status;Status;c;12;0;"),
                  QStringLiteral("Data e hora;DATAHORA;c;17;0;off;"),
                  QStringLiteral("Tela;TelaSYS;c;20;0;off;"),
                  QStringLiteral("Nº  da  EMPRESA;NUM_EMPRESA;N;10;0;off;"),
                  QStringLiteral("Função;Funcao;c;20;0;"),
                  QStringLiteral("Usuario;Usuario;c;30;0;"),
                  QStringLiteral("Terminal;Terminal;c;10;0;"),
                  QStringLiteral("Data;Data;d;8;0;"),
                  QStringLiteral("Hora;Hora;c;8;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Alteração;ALTERACAO;D;8;0;"),
                  QStringLiteral("Estoque;Estoque;N;12;3;off;"),
                  QStringLiteral("Disponivel;Disponivel;N;12;3;off;"),
                  QStringLiteral("Reservado;Reservado;N;12;3;off;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
                  QStringLiteral("Qtd_minima;QTD_MINIMA;N;10;3;"),
                  QStringLiteral("Unidade;UNIDADE;C;3;0;"),
                  QStringLiteral("Custo_Medio;CUSTO_MEDIO;N;12;2;"),
                  QStringLiteral("Preço_Medio;PRECO_MEDIO;N;12;2;"),
                  QStringLiteral("Comissão do Vendedor;Comissao_Vendedor;n;5;2;"),
                  QStringLiteral("Comissão do Representante;Comissao_Representante;n;5;2;"),
                  QStringLiteral("Deve_Ser_Impresso;DEVE_SER_IMPRESSO;C;1;0;"),
                  QStringLiteral("Não_Vender_Até;NAO_VENDER_ATE;D;8;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fMovProd"),
      },
      {
          .Nome = QStringLiteral("iofEstoque"),
          .Campos =
              {
                  QStringLiteral("Loja;LOJA;C;4;0;"),
                  QStringLiteral("Nome_Da_Loja;NOME_DA_LOJA;C;30;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Alteração;ALTERACAO;D;8;0;"),
                  QStringLiteral("Estoque;Estoque;N;12;3;off;"),
                  QStringLiteral("Disponivel;Disponivel;N;12;3;off;"),
                  QStringLiteral("Reservado;Reservado;N;12;3;off;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
                  QStringLiteral("Qtd_minima;QTD_MINIMA;N;10;3;"),
                  QStringLiteral("Unidade;UNIDADE;C;3;0;"),
                  QStringLiteral("Custo_Medio;CUSTO_MEDIO;N;12;2;"),
                  QStringLiteral("Preço_Medio;PRECO_MEDIO;N;12;2;"),
              },
          .Indices =
              {
                  QStringLiteral("Grupo;Codigo"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEstoque"),
      },
      {
          .Nome = QStringLiteral("iofDevPROD"),
          .Campos =
              {
                  QStringLiteral("Numero;Numero;N;10;0;"),
                  QStringLiteral("Orçamento;ORCAMENTO;C;10;0;"),
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nota;NOTA;C;10;0;"),
                  QStringLiteral("Numero do Vendedor;NUM_VENDEDOR;N;6;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Data;Data;D;8;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fDevPROD"),
      },
      {
          .Nome = QStringLiteral("iofEntraPR"),
          .Campos =
              {
                  QStringLiteral("Numero DA ENTRADA;Num_ENTRADA;N;10;0;"),
                  QStringLiteral("Orçamento;ORCAMENTO;C;10;0;"),
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nota;NOTA;C;10;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Data;Data;D;8;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEntraPR"),
      },
      {
          .Nome = QStringLiteral("iofSaidaPR"),
          .Campos =
              {
                  QStringLiteral("Numero DA SAIDA;Num_SAIDA;N;10;0;"),
                  QStringLiteral("Orçamento;ORCAMENTO;C;10;0;"),
                  QStringLiteral("Pedido;PEDIDO;C;10;0;"),
                  QStringLiteral("Nota;NOTA;C;10;0;"),
                  QStringLiteral("Codigo De Barra;CODIGO_DE_BARRA;C;13;0;off;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Data;Data;D;8;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;12;3;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fSaidaPR"),
      },
      {
          .Nome = QStringLiteral("iofNumSERIE"),
          .Campos =
              {
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Descrição;DESCRICAO;C;60;0;"),
                  QStringLiteral("Nº serie;NUM_SERIE;c;40;0;"),
                  QStringLiteral("Concerto;NoCONCERTO;d;8;0;"),
                  QStringLiteral("Locado;Locado;c;1;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("Codigo"),
                  QStringLiteral("Grupo;Codigo"),
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fNumSERIE"),
      },
      {
          .Nome = QStringLiteral("iofEstoqueEXTERNO"),
          .Campos =
              {
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Cliente Nº;NUM_Cliente;N;9;0;"),
                  QStringLiteral("Nome  ou  razão  social  do  cliente  final;Raz_SOCIAL;C;90;0;"),
                  QStringLiteral("Quantidade;QUANTIDADE;N;9;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEstoqueEXTERNO"),
      },
      {
          .Nome = QStringLiteral("iofFotoPR"),
          .Campos =
              {
                  QStringLiteral("Nº PRODUTO;NUM_PRODUTO;N;8;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("FotoBLOB;FotoBLOB;G;9;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("Codigo"),
                  QStringLiteral("Grupo;Codigo"),
                  QStringLiteral("NUM_PRODUTO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fFotoPR"),
      },
  };
}
