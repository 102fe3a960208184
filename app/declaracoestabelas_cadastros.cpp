// Registers: stores, people, carriers, suppliers, sellers, representatives, vehicles, agenda, partners, cheques and
// e-mails.
#include "app/declaracoestabelas_familias.h"

// Builds a new list on each call; rDeclaracoesTABELAs calls it once, keeps the result and places
// it fifth, after the sales tables. Each Campos line is split by semicolons into label, column
// name, type letter, width and decimals: "Salário;SALARIO;N;12;2;" shows Salário, stores SALARIO
// and is numeric, 12 wide with 2 decimals. Some lines add on/off flags after these. The parts are
// read by position, so a label must not contain a semicolon, while spaces and brackets inside it
// do no harm. The type letter appears in both cases, as in N and n.
QList<DeclaracaoTABELA> rDeclaracoesCADASTROS() {
  // The designated initializers must follow the member order of DeclaracaoTABELA, or the code does
  // not compile; a member left out keeps its default. So fLoja, with neither ForceCREATE nor
  // Indices, is not forced into every installation and declares no index. NOMEdaTABELAusuario is
  // left empty throughout, so users see the system name. Index lines may spell a column in another
  // letter case than Campos does (NUM_Fornecedor for NUM_FORNECEDOR), so code that matches the two
  // must ignore case. "Cgc_Cpf;Filial" is one index over two columns, separate from the index on
  // Cgc_Cpf alone.
  return {
      {
          .Nome = QStringLiteral("iofLoja"),
          .Campos =
              {
                  QStringLiteral("Loja;LOJA;C;4;0;"),
                  QStringLiteral("Nome_Da_Loja;NOME_DA_LOJA;C;30;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fLoja"),
      },
      {
          .Nome = QStringLiteral("iofPessoas"),
          .Campos =
              {
                  QStringLiteral("nº do funcionario;NUM_FUNCIONARIO;N;8;0;"),
                  QStringLiteral("Codigo;CODIGO;C;24;0;"),
                  QStringLiteral("Nome;NOME;C;90;0;"),
                  QStringLiteral("Sexo;SEXO;C;1;0;"),
                  QStringLiteral("Data de nascimento;DATA_DE_NASCIMENTO;D;8;0;"),
                  QStringLiteral("Data de admissão;DATA_DE_ADMISSAO;D;8;0;"),
                  QStringLiteral("Cadastro;CADASTRO;D;8;0;"),
                  QStringLiteral("Cargo;CARGO;C;60;0;"),
                  QStringLiteral("Rg;RG;C;20;0;"),
                  QStringLiteral("Cpf;CPF;C;20;0;"),
                  QStringLiteral("Carta de motorista;CARTA_DE_MOTORISTA;C;20;0;"),
                  QStringLiteral("Estado civil;ESTADO_CIVIL;C;12;0;"),
                  QStringLiteral("Rua;RUA;C;90;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;50;0;"),
                  QStringLiteral("Cidade;CIDADE;C;50;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Fone;FONE;C;36;0;"),
                  QStringLiteral("Celular;CELULAR;C;36;0;"),
                  QStringLiteral("Data de demissão;DATA_DE_DEMISSAO;D;8;0;"),
                  QStringLiteral("nº  do  banco;NUM_BANCO;C;10;0;"),
                  QStringLiteral("Nome  do  banco;NOME_DO_BANCO;C;50;0;"),
                  QStringLiteral("nº  da  agencia;NUM_AGENCIA;C;10;0;"),
                  QStringLiteral("Nome  da  agencia;NOME_DA_AGENCIA;C;60;0;"),
                  QStringLiteral("Conta;Conta;c;20;0;"),
                  QStringLiteral("Dia  pagamento;DiaPAGAMENTO;c;8;0;"),
                  QStringLiteral("Salário;SALARIO;N;12;2;"),
                  QStringLiteral("Comissão %;COMISSAO_VENDEDOR;N;7;2;"),
                  QStringLiteral("Total  EXTRAs;TOTAL_EXTRAS;n;12;2;"),
                  QStringLiteral("Descontos;DESCONTO;n;9;2;"),
                  QStringLiteral("Liquido;LIQUIDO;n;12;2;"),
                  QStringLiteral("Forma  de  PAGAMENTO;FORMA_DE_PAGAMENTO;C;37;0;"),
                  QStringLiteral("Email(s);Email;c;254;0;"),
                  QStringLiteral("Home PAGE;HomePAGE;c;254;0;"),
                  QStringLiteral("Foto;FOTO;C;254;0;"),
                  QStringLiteral("FotoBLOB;FotoBLOB;G;9;0;"),
                  QStringLiteral("Referencia;REFERENCIA;C;80;0;"),
                  QStringLiteral("Gerenciado(a)  POR;GerenciadoPOR;c;80;0;"),
              },
          .ForceCREATE = true,
          // The net pay was once kept without decimals: the column is converted, values kept.
          .FORCEnewTIPO = {QStringLiteral("LIQUIDO")},
          .Indices =
              {
                  QStringLiteral("NUM_FUNCIONARIO"),
                  QStringLiteral("NOME"),
                  QStringLiteral("CPF"),
                  QStringLiteral("RG"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fPessoas"),
      },
      {
          .Nome = QStringLiteral("iofTransp"),
          .Campos =
              {
                  QStringLiteral("Numero do Transportador;NUM_Transportador;N;8;0;"),
                  QStringLiteral("Razão Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;12;0;"),
                  QStringLiteral("Inscrição Estadual;Inscri_EST;c;20;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Rua;RUA;C;60;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;30;0;"),
                  QStringLiteral("Cidade;CIDADE;C;30;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Placa;PLACA;C;7;0;"),
                  QStringLiteral("Estado do Veículo;ESTADO_DO_VEICULO;C;2;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fTransp"),
      },
      {
          .Nome = QStringLiteral("iofFornec"),
          .Campos =
              {
                  QStringLiteral("Nº FORNECEDOR;NUM_FORNECEDOR;N;8;0;"),
                  QStringLiteral("Razão Social;RAZ_SOCIAL;C;60;0;"),
                  QStringLiteral("Cnpj ou Cpf;CGC_CPF;C;20;0;"),
                  QStringLiteral("Filial;FILIAL;C;40;0;"),
                  QStringLiteral("Inscri_Est;INSCRI_EST;C;20;0;"),
                  QStringLiteral("Nome Fantasia;FANTASIA;C;60;0;"),
                  QStringLiteral("EMail;EMail;c;90;0;"),
                  QStringLiteral("HomePage;HomePage;c;90;0;"),
                  QStringLiteral("Contato;CONTATO;C;30;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Celular;CELULAR;C;23;0;"),
                  QStringLiteral("Fax;FAX;C;23;0;"),
                  QStringLiteral("Cadastro;CADASTRO;D;8;0;"),
                  QStringLiteral("Rua;RUA;C;60;0;"),
                  QStringLiteral("Bairro;BAIRRO;C;30;0;"),
                  QStringLiteral("Cidade;CIDADE;C;30;0;"),
                  QStringLiteral("Estado;ESTADO;C;2;0;"),
                  QStringLiteral("Cep;CEP;C;15;0;"),
                  QStringLiteral("Restrição;RESTRICAO;C;1;0;"),
                  QStringLiteral("Desconto %;DescontoP;N;6;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_Fornecedor"),
                  QStringLiteral("Cgc_Cpf;Filial"),
                  QStringLiteral("Raz_Social"),
                  QStringLiteral("Cgc_Cpf"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fFornec"),
      },
      {
          .Nome = QStringLiteral("iofVended"),
          .Campos =
              {
                  QStringLiteral("Nº ;NUM_CADASTRO;N;12;0;"),
                  QStringLiteral("Numero do Vendedor(a);NUM_VENDEDOR;N;6;0;"),
                  QStringLiteral("Setor;SETOR;C;20;0;"),
                  QStringLiteral("Vendedor(a);VENDEDOR;C;30;0;"),
                  QStringLiteral("Comissão do Vendedor(a);COMISSAO_VENDEDOR;N;5;2;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_VENDEDOR"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fVended"),
      },
      {
          .Nome = QStringLiteral("iofRepres"),
          .Campos =
              {
                  QStringLiteral("Numero do Representante;NUM_REPRESENTANTE;N;6;0;"),
                  QStringLiteral("Setor;SETOR;C;20;0;"),
                  QStringLiteral("Representante;REPRESENTANTE;C;30;0;"),
                  QStringLiteral("Comissão do Representante;COMISSAO_REPRESENTANTE;N;5;2;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fRepres"),
      },
      {
          .Nome = QStringLiteral("iofVeiculo"),
          .Campos =
              {
                  QStringLiteral("Numero do Veiculo;NUM_Veiculo;N;8;0;off;on;on;"),
                  QStringLiteral("Placa;PLACA;C;8;0;"),
                  QStringLiteral("Veiculo;Veiculo;C;30;0;"),
                  QStringLiteral("Ano;Ano;n;4;0;"),
                  QStringLiteral("KM;KM;n;10;0;"),
                  QStringLiteral("Cadastro;Cadastro;d;8;0;"),
                  QStringLiteral("Combustível;Combustivel;C;8;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fVeiculo"),
      },
      {
          .Nome = QStringLiteral("iofAgenda"),
          .Campos =
              {
                  QStringLiteral("Numero da ANOTAÇÃO;NUM_ANOTACAO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome;Nome;C;60;0;"),
                  QStringLiteral("EMail;EMail;c;90;0;"),
                  QStringLiteral("HomePage;HomePage;c;90;0;"),
                  QStringLiteral("DDD;DDD;C;6;0;"),
                  QStringLiteral("Fone;FONE;C;23;0;"),
                  QStringLiteral("Fax;FAX;C;23;0;"),
                  QStringLiteral("Cadastro;CADASTRO;D;8;0;"),
                  QStringLiteral("Observação;OBSERVACAO;C;254;0;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fAgenda"),
      },
      {
          .Nome = QStringLiteral("iofSocio"),
          .Campos =
              {
                  QStringLiteral("Numero do SOCIO;NUM_SOCIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do SOCIO;NOME_DO_SOCIO;C;60;0;"),
              },
          .ForceCREATE = true,
          .NOMEdaTABELAsys = QStringLiteral("fSocio"),
      },
      {
          .Nome = QStringLiteral("iofISocio"),
          .Campos =
              {
                  QStringLiteral("Numero do SOCIO;NUM_SOCIO;N;8;0;off;on;on;"),
                  QStringLiteral("Nome do SOCIO;NOME_DO_SOCIO;C;60;0;"),
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Nome do Grupo;NOME_DO_GRUPO;C;30;0;"),
                  QStringLiteral("Lucro %;Lucro_P;n;9;3;"),
                  QStringLiteral("Custo %;Custo_P;n;9;3;"),
              },
          .ForceCREATE = true,
          .NOMEdaTABELAsys = QStringLiteral("fISocio"),
      },
      {
          .Nome = QStringLiteral("iofCheque"),
          .Campos =
              {
                  QStringLiteral("Grupo;GRUPO;C;20;0;"),
                  QStringLiteral("Nome do Grupo;NOME_DO_GRUPO;C;30;0;"),
                  QStringLiteral("Sub-Grupo;SubGRUPO;C;5;0;"),
                  QStringLiteral("Nome do Sub-Grupo;NOME_DO_SUB_GRUPO;C;30;0;"),
                  QStringLiteral("Numero do Banco;NUM_BANCO;C;10;0;"),
                  QStringLiteral("Nome do Banco;NOME_DO_BANCO;C;60;0;"),
                  QStringLiteral("Numero da Agencia;NUM_Agencia;C;10;0;"),
                  QStringLiteral("Nome da Agencia;NOME_DA_Agencia;C;30;0;"),
                  QStringLiteral("Conta;Conta;c;20;0;"),
                  QStringLiteral("Numero do CHEQUE;NUM_CHEQUE;C;12;0;"),
                  QStringLiteral("Data;Data;D;8;0;"),
                  QStringLiteral("Valor;VALOR;N;14;2;"),
                  QStringLiteral("Favorecido;Favorecido;C;60;0;"),
                  QStringLiteral("Observação;OBSERVACAO;C;254;0;"),
                  QStringLiteral("Débito ou Credito;DebitoOuCredito;c;7;0;"),
                  QStringLiteral("Conciliado;Conciliado;c;1;0;"),
                  QStringLiteral("Saldo;Saldo;N;14;2;"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fCheque"),
      },
      {
          .Nome = QStringLiteral("iofEMAILsENVIADOs"),
          .Campos =
              {
                  QStringLiteral("Nº ;NUM_EMAIL;n;9;0;"),
                  QStringLiteral("DE;EMAILorigem;C;70;0;"),
                  QStringLiteral("Para;EMAILdestino;C;70;0;"),
                  QStringLiteral("Assunto;ASSUNTO;C;70;0;"),
                  QStringLiteral("Data  do  envio;DATAdoENVIO;d;8;0;"),
                  QStringLiteral("Hora  do  envio;HORAdoENVIO;C;8;0;"),
                  QStringLiteral("Texto ( corpo  do  email );TEXTO;C;254;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("NUM_EMAIL"),
                  QStringLiteral("EMAILorigem"),
                  QStringLiteral("EMAILdestino"),
                  QStringLiteral("DATAdoENVIO"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEMAILsENVIADOs"),
      },
      {
          .Nome = QStringLiteral("iofEMAILsORIGEM"),
          .Campos =
              {
                  QStringLiteral("Nº ;NUM_EMAIL;n;9;0;"),
                  QStringLiteral("Nome  do  remetente ( seu nome );NOMEdoREMETENTE;c;90;0;"),
                  QStringLiteral("EMAIL;EMAIL;c;90;0;"),
                  QStringLiteral("SENHA;SENHA;c;30;0;"),
                  QStringLiteral("SMTP;SMTP;c;30;0;"),
                  QStringLiteral("POP;POP;c;30;0;"),
                  QStringLiteral("PortaSMTP;PortaSMTP;N;7;0;"),
                  QStringLiteral("PortaPOP;PortaPOP;N;7;0;"),
                  QStringLiteral("conecção  de  segurança   SSL;S_S_L;C;1;0;"),
                  QStringLiteral("requer  autenticação;RequerAUTENTICACAO;c;1;0;"),
                  QStringLiteral("Stop ( S ou N );STOPsn;C;1;0;"),
              },
          .ForceCREATE = true,
          .Indices =
              {
                  QStringLiteral("EMAIL"),
              },
          .NOMEdaTABELAsys = QStringLiteral("fEMAILsORIGEM"),
      },
  };
}
