#include "data/fv2.h"

#include "data/logdados.h"
#include "core/sistema/acessoindireto.h"
#include "core/catalogo/camposdef.h"
#include "core/catalogo/catalogo.h"
#include "core/texto/convert.h"
#include "core/catalogo/itensdoc.h"
#include "core/numeros/numeros.h"
#include "core/texto/sqltext.h"
#include "core/estado/state.h"
#include "core/datas/tdatetime.h"
#include "core/texto/textcase.h"
#include "core/texto/texttools.h"
#include "data/blocos.h"
#include "data/conexoes.h"
#include "data/lojaparadox.h"
#include "data/dataset.h"
#include "data/decimais.h"
#include "data/localizar.h"
#include "data/mensagens.h"
#include "data/perfis.h"
#include "data/tqsepca.h"
#include "data/tqslibrary.h"
#include "data/ttslibrary.h"

#include <QDate>
#include <QScopeGuard>
#include <QSqlQuery>

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

TfV2* rVERcreateFV2() {
  if (!fV2) fV2 = new TfV2();
  return fV2;
}

namespace {

const QString IDENTIFICADOR = QStringLiteral("IdentificadorUNIVERSAL");
const QString NUMREGISTRO = QStringLiteral("NumREGISTRO");
const QString NUMEROdoITEM = QStringLiteral("NUMEROdoITEMsys");

// A statement that cannot be built from its values.
struct FalhaMONTAGEM {
  QString Motivo;
};

// A name in the form names are compared in (rUTILigual).
QString formaDOnome(const QString& nome) { return rUTILmaiusculo(rUTILtirarESPACOs(nome)); }

// The catalogue entry of a field (names compared as rUTILigual does); null when the
// table or the field is not catalogued.
const InfoField* campoCATALOGADO(qint32 tabela, const QString& campo) {
  if (tabela < 0 || tabela >= TabelasSYS.size()) return nullptr;
  const QString nome = formaDOnome(campo);
  for (const InfoField& f : std::as_const(TabelasSYS[tabela].CAMPOS))
    if (formaDOnome(f.Campo) == nome) return &f;
  return nullptr;
}

QString nomeSEGURO(const QString& nome) {
  if (!rNomeSQLvalido(nome)) throw FalhaMONTAGEM{QStringLiteral("nome inválido: ") + nome};
  return nome;
}

QString marcador(qsizetype k) { return QStringLiteral(":P") + QString::number(k); }

// The key condition " Where A =:ParamA0 and B =:ParamB1".
QString condicaoCHAVE(const ArrayString& campos) {
  for (const QString& c : campos) nomeSEGURO(c.trimmed());
  return rUTILwhereParams(campos, true);
}

// The type letter of a type text, in upper case (a null character for none).
QChar letraDOtipo(const QString& tipo) { return tipo.isEmpty() ? QChar() : tipo.at(0).toUpper(); }

// rUTILisEMPTY, answered at once for a text holding an ASCII letter or a digit 1-9.
bool vazio(const QString& texto) {
  for (qsizetype i = 0; i < texto.size() && i < 9876; ++i) {
    const char16_t c = texto.at(i).unicode();
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'1' && c <= u'9')) return false;
  }
  return rUTILisEMPTY(texto);
}

// A text column keeps what was typed ("%" is a percent sign); only a text that shows
// nothing but blanks, zeros and the marks of an empty mask ("  /  /  ", "0,00") is blank.
bool textoSEMvalor(const QString& texto) {
  for (QChar c : texto)
    if (!QStringView(u" 0/.,:").contains(c)) return false;
  return vazio(texto);
}

regEPCA& slotATUAL() {
  const qint32 n = qMax(0, EPCAatualSYS);
  while (EPCAsys.size() <= n) EPCAsys.append(regEPCA());
  return EPCAsys[n];
}

// What field cleaning makes of a list of names for a table: the positions kept, the
// names written, their type letters and sizes. Kept for the last lists asked about, as
// long as the catalogue entry says the same.
struct PlanoCAMPOs {
  QString Tabela;
  ArrayString Entrada;
  qint32 Numero = -1;
  QString NomeCATALOGO;
  QList<std::tuple<QString, QChar, qint32, qint32>> Catalogo;
  QList<qsizetype> Posicoes;
  ArrayString Campos;
  ArrayString Tipos;
  ArrayInteger Tamanhos;
  ArrayInteger Decimais;
  // Names given that are no column of a catalogued table, as given.
  ArrayString Desconhecidos;
  qint32 TamanhoIDENTIFICADOR = 40;
  qint32 PosicaoCHAVE = -1;  // of IdentificadorUNIVERSAL in Campos
  // The INSERT text last made from the plan, and its table.
  mutable QString TabelaINSERT;
  mutable QString TextoINSERT;
};

}  // namespace

struct TfV2::Limpos {
  const PlanoCAMPOs* Plano = nullptr;  // the plan the lists came from
  ArrayString Campos;
  ArrayString Conteudos;
  ArrayString Tipos;
  ArrayInteger Tamanhos;
  ArrayInteger Decimais;
  qint32 TamanhoIDENTIFICADOR = 40;
};

TfV2::TfV2(QObject* AOwner)
    : QObject(AOwner), TsLIBRARYsys(::TsLIBRARYsys), QsLIBRARYsys(::QsLIBRARYsys), QsEPCAsys(new TQsEPCA(this)) {
  setObjectName(QStringLiteral("fV2"));
  if (!fV2) fV2 = this;
  FormCreate(this);
}

TfV2::~TfV2() {
  if (fV2 == this) fV2 = nullptr;
}

void TfV2::FormCreate(QObject*) {
  INDICEsLISTA.clear();
  JaDROP = false;
}

bool TfV2::insereNESTEtipo() const {
  switch (TipoDADOsSYS) {
  case IsMySQL:
  case IsFireBIRD:
  case IsInterBASE:
  case IsSQLserver:
  case IsACCESS: return true;
  // A Paradox main server's tables live in a SQLite store, which takes these statements.
  case IsPARADOX: return rLojaPARADOX(1);
  default: return false;
  }
}

void TfV2::avisarFALHA(const QString& Comando, const QString& Motivo) { rAvisarFALHAexecucao(true, Comando, Motivo); }

template <class F>
bool TfV2::montarEexecutar(const QString& Cabeca, F&& Corpo) {
  try {
    return Corpo();
  } catch (const FalhaMONTAGEM& f) {
    avisarFALHA(Cabeca, f.Motivo);
  } catch (const std::exception& e) {
    avisarFALHA(Cabeca, QString::fromUtf8(e.what()));
  }
  return false;
}

// ---------------------------------------------------------------------------
// Field lists and values

void TfV2::rVerificaCONTEUDO(ArrayString& CAMPOs, ArrayString& CONTEUDOs, ArrayString& TIPOs) {
  const qsizetype n = qMin(CAMPOs.size(), qMin(CONTEUDOs.size(), TIPOs.size()));
  for (qsizetype i = 0; i < n; ++i) {
    QString& v = CONTEUDOs[i];
    const QChar t = letraDOtipo(TIPOs[i]);
    if (v.size() < 255 && vazio(v)) {
      if (t == u'M' || t == u'C') {
        if (textoSEMvalor(v)) v = QStringLiteral(" ");
      } else if (t == u'N') {
        v = QStringLiteral("0");
      }
    }
    if (v == u"01/01/30" || v == u"01/01/1930") v = QStringLiteral("  /  /  ");
  }
}

namespace {

QList<std::tuple<QString, QChar, qint32, qint32>> retratoDOcatalogo(qint32 tabela) {
  QList<std::tuple<QString, QChar, qint32, qint32>> r;
  if (tabela >= 0 && tabela < TabelasSYS.size())
    for (const InfoField& f : std::as_const(TabelasSYS[tabela].CAMPOS))
      r << std::make_tuple(f.Campo, f.Tipo, f.Tamanho, f.Decimais);
  return r;
}

PlanoCAMPOs planejar(const QString& TabelaTIPOs, const ArrayString& CAMPOs) {
  PlanoCAMPOs p;
  p.Tabela = TabelaTIPOs;
  p.Entrada = CAMPOs;
  p.Numero = rUTILindexTABELA(TabelaTIPOs);
  if (p.Numero >= 0) p.NomeCATALOGO = TabelasSYS[p.Numero].Tabela;
  p.Catalogo = retratoDOcatalogo(p.Numero);
  QStringList catalogo;
  for (const auto& c : std::as_const(p.Catalogo)) catalogo << formaDOnome(std::get<0>(c));
  static const QString numeroITEM = formaDOnome(NUMEROdoITEM), identificador = formaDOnome(IDENTIFICADOR),
                       numeroREGISTRO = formaDOnome(NUMREGISTRO);
  if (const qsizetype k = catalogo.indexOf(identificador); k >= 0 && std::get<2>(p.Catalogo[k]) != 0)
    p.TamanhoIDENTIFICADOR = std::get<2>(p.Catalogo[k]);
  ArrayString vistos;
  for (qsizetype i = 0; i < CAMPOs.size(); ++i) {
    // A field named again is left out: the first one counts.
    const QString maiusculo = rUTILmaiusculo(CAMPOs[i]);
    if (vistos.contains(maiusculo)) continue;
    vistos << maiusculo;
    const QString nome = formaDOnome(CAMPOs[i]);
    const qsizetype k = catalogo.indexOf(nome);
    QString tipo, escrito;
    qint32 tamanho = 0, decimais = 0;
    if (k >= 0) {
      const auto& [campo, letra, tam, dec] = p.Catalogo[k];
      tipo = letra.isNull() ? QString() : QString(letra);
      escrito = campo;
      tamanho = tam;
      decimais = dec;
    }
    if (k < 0 && nome == numeroITEM) tipo = QStringLiteral("N"), escrito = NUMEROdoITEM;
    if (k < 0 && nome == identificador) tipo = QStringLiteral("C"), escrito = IDENTIFICADOR;
    // A name that is no column of a catalogued table is a mistake of the caller's: its
    // value would be lost. The record number is the database's to give.
    // A table outside the catalogue has no such columns either: its fields are kept as
    // unknown too, so that the write fails instead of leaving them out.
    if (k < 0 && !nome.isEmpty() && nome != numeroITEM && nome != identificador && nome != numeroREGISTRO)
      p.Desconhecidos << CAMPOs[i].trimmed();
    if (tipo.isEmpty()) continue;
    // Texts are cut to the column's size (the system columns' own when it gives none).
    if (tamanho == 0 && nome == numeroITEM) tamanho = 9;
    if (tamanho == 0 && nome == identificador) tamanho = 40;
    if (nome == identificador) p.PosicaoCHAVE = qint32(p.Campos.size());
    p.Posicoes << i;
    p.Campos << escrito;
    p.Tipos << tipo;
    p.Tamanhos << tamanho;
    p.Decimais << decimais;
  }
  return p;
}

// Whether the catalogue entry still is what the plan was made from.
bool planoVALE(const PlanoCAMPOs& p) {
  if (p.Numero < 0) return rUTILindexTABELA(p.Tabela) < 0;
  if (p.Numero >= TabelasSYS.size() || TabelasSYS[p.Numero].Tabela != p.NomeCATALOGO) return false;
  const ArrayInfoField& campos = TabelasSYS[p.Numero].CAMPOS;
  if (campos.size() != p.Catalogo.size()) return false;
  for (qsizetype i = 0; i < campos.size(); ++i) {
    const auto& [campo, letra, tamanho, decimais] = p.Catalogo[i];
    if (campos[i].Campo != campo || campos[i].Tipo != letra || campos[i].Tamanho != tamanho ||
        campos[i].Decimais != decimais)
      return false;
  }
  return true;
}

const PlanoCAMPOs& planoDOScampos(const QString& TabelaTIPOs, const ArrayString& CAMPOs) {
  static QList<PlanoCAMPOs> planos;
  for (qsizetype i = 0; i < planos.size(); ++i) {
    const PlanoCAMPOs& p = planos[i];
    if (p.Tabela != TabelaTIPOs || p.Entrada != CAMPOs) continue;
    if (planoVALE(p)) return p;
    planos.removeAt(i);
    break;
  }
  if (planos.size() >= 16) planos.removeFirst();
  planos << planejar(TabelaTIPOs, CAMPOs);
  return planos.last();
}

}  // namespace

bool TfV2::limparCAMPOs(const QString& TabelaTIPOs, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs,
                        Limpos& L) {
  QsEPCAsys->rClose();
  if (CONTEUDOs.size() < CAMPOs.size()) throw FalhaMONTAGEM{QStringLiteral("há menos valores que campos")};
  const PlanoCAMPOs& p = planoDOScampos(TabelaTIPOs, CAMPOs);
  if (!p.Desconhecidos.isEmpty() && p.Numero < 0)
    throw FalhaMONTAGEM{QStringLiteral("a tabela %1 não está no catálogo").arg(TabelaTIPOs)};
  if (!p.Desconhecidos.isEmpty())
    throw FalhaMONTAGEM{
        QStringLiteral("a tabela %1 não tem o campo %2").arg(TabelaTIPOs, p.Desconhecidos.join(QStringLiteral(", ")))};
  L = Limpos();
  L.Plano = &p;
  L.Campos = p.Campos;
  L.Tipos = p.Tipos;
  L.Tamanhos = p.Tamanhos;
  L.Decimais = p.Decimais;
  L.TamanhoIDENTIFICADOR = p.TamanhoIDENTIFICADOR;
  L.Conteudos.reserve(p.Posicoes.size() + 1);
  for (qsizetype i : p.Posicoes) L.Conteudos << CONTEUDOs[i];
  if (L.Tipos.isEmpty()) return false;
  rVerificaCONTEUDO(L.Campos, L.Conteudos, L.Tipos);
  return true;
}

namespace {

// A write that names fields yet writes none: the table or its fields are unknown,
// which is a failure, not a success with nothing written. Nothing named is nothing to do.
bool semCAMPOs(const QString& Tabela, const ArrayString& CAMPOs) {
  if (CAMPOs.isEmpty()) return true;
  if (rUTILindexTABELA(Tabela) < 0) throw FalhaMONTAGEM{QStringLiteral("a tabela %1 não está no catálogo").arg(Tabela)};
  throw FalhaMONTAGEM{QStringLiteral("a tabela %1 não tem o campo %2").arg(Tabela, CAMPOs.join(QStringLiteral(", ")))};
}

}  // namespace

QVariant TfV2::valorDOcampo(qint32 Tamanho, const QString& Tipo, const QString& Valor) {
  const QChar t = letraDOtipo(Tipo);
  if (t == u'N') {
    // A number in the system's format; a blank one is 0. Any other text is refused, not
    // read digit by digit ("1e308" is no 1308). Whether it fits the column is the
    // column's to say when it is bound.
    qint64 inteiro = 0;
    double real = 0;
    if (rLerINTEIROsistema(Valor, inteiro)) return QVariant(inteiro);
    if (rLerNUMEROsistema(Valor, real)) return QVariant(real);
    if (vazio(Valor)) return QVariant(qint64(0));
    throw FalhaMONTAGEM{QStringLiteral("'%1' não é um número válido").arg(Valor)};
  }
  if (t == u'D') {
    TDateTime d = 0;
    if (rLerDATAsistema(Valor, d)) return QVariant(dtToQDate(d));
    if (rUTILisEMPTY(Valor)) return QVariant(QMetaType(QMetaType::QDate));
    throw FalhaMONTAGEM{QStringLiteral("'%1' não é uma data válida").arg(Valor)};
  }
  if (t == u'M') return QVariant(QStringLiteral(" "));
  // Texts (and pictures and bytes given as text) are cut to the column's size.
  const QString texto = textoSEMvalor(Valor) ? QStringLiteral(" ") : Valor;
  return QVariant(texto.size() > Tamanho ? texto.left(qMax(0, Tamanho)) : texto);
}

namespace {

// A real is stored as it is shown: rounded at its column's decimals.
QVariant nasDECIMAIS(const QVariant& Valor, qint32 Decimais) {
  if (Valor.typeId() != QMetaType::Double) return Valor;
  return QVariant(rRealNASdecimais(Valor.toDouble(), Decimais));
}

}  // namespace

QVariant TfV2::valorDAchave(const QString& Campo, const QString& Valor) {
  // Key values are typed as the WHERE part of any statement is: by the system columns
  // and the catalogue of the statement's table (the catalogue table for a copy).
  qint32 tabela = rUTILindexTABELA(QsEPCAsys->NOMEdaTABELA);
  if (tabela < 0) tabela = QsEPCAsys->NUMEROdaTABELAsys;
  QString tipo, decimais = QStringLiteral("0");
  if (rUTILigual(Campo, IDENTIFICADOR)) {
    tipo = QStringLiteral("C");
  } else if (rUTILigual(Campo, NUMREGISTRO) || rUTILigual(Campo, NUMEROdoITEM)) {
    tipo = QStringLiteral("N");
  } else if (const InfoField* f = campoCATALOGADO(tabela, Campo)) {
    tipo = QString(f->Tipo).toUpper();
    decimais = QString::number(f->Decimais);
  }
  if (tipo == u"D") {
    TDateTime d = 0;
    if (!rLerDATAsistema(Valor, d)) throw FalhaMONTAGEM{QStringLiteral("'%1' não é uma data válida").arg(Valor)};
    return QVariant(dtToQDate(d));
  }
  if (tipo == u"N") {
    if (decimais.startsWith(u'0')) return QVariant(rUTILstrToINT(Valor));
    return QVariant(rUTILstrToFLOAT(Valor));
  }
  return QVariant(Valor);
}

// ---------------------------------------------------------------------------
// Running statements

bool TfV2::confirmar(TransacaoCOMPONENTE& Transacao, const QString& Comando) {
  // Nothing started (block mode): the statement stands.
  if (Transacao.Confirmar()) return true;
  // Refused on a statement that failed before it: told already.
  if (Transacao.Recusada()) return false;
  if (!rFalhouPORconflito())
    avisarFALHA(Comando, QStringLiteral("a gravação não foi confirmada pelo banco de dados: ") + Transacao.Erro());
  else if (!QsEPCAsys->executor_.ConflitoSEMaviso && !ConflitoSEMavisoSYS)
    avisarFALHA(Comando, RegistroEMusoSYS);
  return false;
}

bool TfV2::confirmarTODAS(TransacaoTABELAS& Transacao, bool ok, const QString& Comando) {
  if (!ok) {
    Transacao.Desfazer();
    return false;
  }
  if (Transacao.Confirmar()) return true;
  if (Transacao.Recusada())
    rAvisarACAOrecusada(Transacao.Erro());
  else if (!Transacao.Erro().isEmpty())
    avisarFALHA(Comando, QStringLiteral("a gravação não foi confirmada pelo banco de dados: ") + Transacao.Erro());
  return false;
}

bool TfV2::numaGRAVACAO(const QString& Comando, const std::function<bool()>& Corpo) {
  // The writer programs apply the statements written out: nothing to hold together here.
  const ArrayInteger servidores = AcessoDIRETOsys ? QsEPCAsys->DataBASEs : ArrayInteger{};
  return novasTENTATIVAS([&] {
    TransacaoTABELAS transacao(servidores);
    const bool ok = Corpo();
    return confirmarTODAS(transacao, ok, Comando);
  });
}

bool TfV2::novasTENTATIVAS(const std::function<bool()>& Salvar) {
  // Inside a transaction of the caller's the save cannot start again on its own.
  const bool sozinha = !rTRANSACAOconjunta(rNomeCONEXAO(QsEPCAsys->NUMEROdoSERVIDOR));
  const qint32 tentativas = sozinha ? qMax(1, TentativasTRAVAsys) : 1;
  bool& quieto = QsEPCAsys->executor_.ConflitoSEMaviso;
  const bool antes = quieto;
  bool ok = false;
  for (qint32 t = 1; t <= tentativas; ++t) {
    // A record held by another workstation: quiet until the last attempt.
    quieto = antes || t < tentativas;
    rLimparCONFLITO();
    ok = Salvar();
    if (ok || !rFalhouPORconflito()) break;
  }
  quieto = antes;
  return ok;
}

bool TfV2::executar(const ComandoSQL& Comando, const QString& Codigo, QVariant* Retorno) {
  rRegistrarCOMANDO(Comando, TipoDADOsSYS);
  const ArrayInteger servidores = QsEPCAsys->DataBASEs;
  if (!AcessoDIRETOsys) {
    // The writer programs apply the statement written out with its values.
    QString escrito;
    if (!rEscreverCOMANDO(Comando, TipoDADOsSYS, escrito)) throw FalhaMONTAGEM{QStringLiteral("valor sem literal")};
    bool gravado = true;
    for (qint32 s : servidores) gravado = rUTILgravarSQLindireto(Codigo, escrito, s) && gravado;
    return gravado;
  }
  bool ok = true;
  for (qint32 s : servidores) {
    QsEPCAsys->rSetSERVER(s);
    ok = novasTENTATIVAS([&] {
           TransacaoCOMPONENTE transacao(*QsEPCAsys);
           return QsEPCAsys->rExecCOMANDO(Comando, true, Retorno) && confirmar(transacao, Comando.Texto);
         }) &&
         ok;
  }
  return ok;
}

bool TfV2::executarUMAvez(const ComandoSQL& Comando, bool Linhas) {
  rRegistrarCOMANDO(Comando, TipoDADOsSYS);
  // In a transaction of its own: a delete made on a read that failed is undone.
  TransacaoCOMPONENTE transacao(*QsEPCAsys);
  return QsEPCAsys->rExecCOMANDO(Comando, true, nullptr, Linhas) && confirmar(transacao, Comando.Texto);
}

// ---------------------------------------------------------------------------
// INSERT

bool TfV2::inserir(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                   const ArrayString& CONTEUDOs, QString& Numero) {
  Numero.clear();
  const QString cabeca = QStringLiteral("Insert Into ") + NOMEdaTABELA;
  return montarEexecutar(cabeca, [&] {
    Limpos L;
    if (!limparCAMPOs(NOMEdaTABELAsys, CAMPOs, CONTEUDOs, L)) return semCAMPOs(NOMEdaTABELAsys, CAMPOs);
    const PlanoCAMPOs& plano = *L.Plano;
    QString chave;
    if (plano.PosicaoCHAVE >= 0) {
      chave = L.Conteudos[plano.PosicaoCHAVE];
    } else {
      regEPCA& slot = slotATUAL();
      if (rUTILisEMPTY(slot.IdentificadorUNIVERSAL)) rUTILnovoGUID(slot.IdentificadorUNIVERSAL);
      L.Tipos << QStringLiteral("C");
      L.Campos << IDENTIFICADOR;
      L.Conteudos << slot.IdentificadorUNIVERSAL;
      L.Tamanhos << L.TamanhoIDENTIFICADOR;
      L.Decimais << 0;
      chave = slot.IdentificadorUNIVERSAL;
    }
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    nomeSEGURO(NOMEdaTABELA);
    ComandoSQL c;
    c.Valores.reserve(L.Campos.size());
    bool memo = false;
    for (qsizetype i = 0; i < L.Campos.size(); ++i) {
      c.Valores << nasDECIMAIS(valorDOcampo(L.Tamanhos[i], L.Tipos[i], L.Conteudos[i]), L.Decimais.value(i));
      memo = memo || letraDOtipo(L.Tipos[i]) == u'M';
    }
    if (plano.TabelaINSERT != NOMEdaTABELA || plano.TextoINSERT.isEmpty()) {
      QStringList marcas;
      for (qsizetype i = 0; i < L.Campos.size(); ++i) marcas << marcador(i);
      for (const QString& campo : std::as_const(L.Campos)) nomeSEGURO(campo);
      plano.TabelaINSERT = NOMEdaTABELA;
      plano.TextoINSERT =
          cabeca + QStringLiteral(" (") + L.Campos.join(u',') + QStringLiteral(") Values (") + marcas.join(u',') + u')';
    }
    c.Texto = plano.TextoINSERT;
    c.ValoresDAlinha = c.Valores.size();
    rValoresCOMOdigitados(c, L.Campos);
    c.CampoRETORNO = NUMREGISTRO;
    QVariant retorno;
    const auto gravar = [&] {
      bool ok = executar(c, QStringLiteral("1"), &retorno);
      if (memo)
        ok = ok &&
             escreverMEMOs({IDENTIFICADOR}, {chave}, NOMEdaTABELAsys, NOMEdaTABELA, L.Campos, L.Conteudos, L.Tipos);
      return ok;
    };
    // The row and its memos are one save: a memo that fails leaves no row behind.
    const bool ok = memo ? numaGRAVACAO(c.Texto, gravar) : gravar();
    // The number given back is the slot's only when the record took the slot's key.
    if (ok && !retorno.isNull() && chave == slotATUAL().IdentificadorUNIVERSAL) Numero = retorno.toString();
    return ok;
  });
}

QString TfV2::rInsertSQLpadrao(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                               const ArrayString& CONTEUDOs) {
  QString numero;
  GravacaoOK = inserir(NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs, numero);
  return slotATUAL().IdentificadorUNIVERSAL;
}

QString TfV2::rInsert(const QString& ioTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  if (ServicosSALDRIXsys && insereNESTEtipo()) {
    bool feito = false;
    const QString chave = rInsertSOBREplaceholder(tabela, CAMPOs, CONTEUDOs, feito);
    if (feito) return chave;
  }
  QString resultado, numero;
  bool ok = true;
  if (insereNESTEtipo()) {
    ok = inserir(tabela, tabela, CAMPOs, CONTEUDOs, numero);
    resultado = slotATUAL().IdentificadorUNIVERSAL;
  }
  // A refused insert stored no row to number; looking one up would also clear the
  // refusal's reason (a duplicate code) before the caller reads it.
  if (!numero.isEmpty()) {
    slotATUAL().NumREGISTRO = numero;
  } else if (ok) {
    try {
      const QString n = rNumREGISTRO(tabela, slotATUAL().IdentificadorUNIVERSAL);
      slotATUAL().NumREGISTRO = n;
    } catch (...) {
      ok = false;
    }
  }
  GravacaoOK = ok;
  return resultado;
}

QString TfV2::rInsert(const QString& ioTABELA, const ArrayString& INFOReplace) {
  ArrayString campos, valores;
  rParesINFOLocate(INFOReplace, campos, valores);
  while (valores.size() < campos.size()) valores << QString();
  return rInsert(ioTABELA, campos, valores);
}

QString TfV2::rInsert(const QString& ioTABELA, const QString& CampoCHAVE, const QString& ContemCHAVE,
                      const QString& EMISSAO, const QString& CHAVE, ITENSdocs& ITENsINSERT) {
  const ArrayString campos = {CampoCHAVE,
                              QStringLiteral("EMISSAO"),
                              QStringLiteral("GRUPO_ITEM_NOTA"),
                              QStringLiteral("CODIGO_ITEM_NOTA"),
                              QStringLiteral("QUANTIDADE"),
                              QStringLiteral("PRECO"),
                              QStringLiteral("CODIGO"),
                              QStringLiteral("GRUPO"),
                              QStringLiteral("UNIDADE"),
                              QStringLiteral("DESCRICAO"),
                              QStringLiteral("REFERENCIA"),
                              QStringLiteral("CODIGO_DE_BARRA")};
  QString resultado;
  bool ok = true;
  for (const regITENSdocs& doc : std::as_const(ITENsINSERT)) {
    if (!rUTILigual(doc.CHAVE, CHAVE)) continue;
    for (const ioITENS& item : doc.ITENS) {
      resultado = rInsert(
          ioTABELA, campos,
          {ContemCHAVE, EMISSAO, doc.GRUPO, doc.CODIGO, rTextoREALcurto(item.QUANTIDADE), rTextoREALcurto(item.PRECO),
           item.CODIGO, item.GRUPO, item.UNIDADE, item.DESCRICAO, item.REFERENCIA, item.CODIGO_DE_BARRA});
      ok = ok && GravacaoOK;
    }
  }
  GravacaoOK = ok;
  return resultado;
}

QString TfV2::rNumREGISTRO(const QString& NOMEdaTABELA, const QString& IdentificadorUNIVERSAL) {
  ComandoSQL c;
  c.Texto = QStringLiteral("Select * From ") + nomeSEGURO(NOMEdaTABELA) +
            QStringLiteral(" Where IdentificadorUNIVERSAL =:ParamIU Order BY NumREGISTRO");
  c.Valores << QVariant(IdentificadorUNIVERSAL);
  QsEPCAsys->rExecCOMANDO(c, true, nullptr, true);
  // Read from a result that did not open, the column raises.
  QsEPCAsys->rLast();
  return QsEPCAsys->rAsString(NUMREGISTRO);
}

// ---------------------------------------------------------------------------
// UPDATE

bool TfV2::atualizar(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& NOMEdaTABELAsys,
                     const QString& NOMEdaTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  const QString cabeca = QStringLiteral("Update ") + NOMEdaTABELA;
  return montarEexecutar(cabeca, [&] {
    Limpos L;
    if (!limparCAMPOs(NOMEdaTABELAsys, CAMPOs, CONTEUDOs, L)) return semCAMPOs(NOMEdaTABELAsys, CAMPOs);
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    nomeSEGURO(NOMEdaTABELA);
    ComandoSQL c;
    QStringList sets;
    bool memo = false;
    for (qsizetype i = 0; i < L.Campos.size(); ++i) {
      sets << nomeSEGURO(L.Campos[i]) + QStringLiteral(" = ") + marcador(i);
      c.Valores << nasDECIMAIS(valorDOcampo(L.Tamanhos[i], L.Tipos[i], L.Conteudos[i]), L.Decimais.value(i));
      memo = memo || letraDOtipo(L.Tipos[i]) == u'M';
    }
    c.Texto = cabeca + QStringLiteral(" Set ") + sets.join(u',') + condicaoCHAVE(CAMPOsCHAVE);
    c.ValoresDAlinha = c.Valores.size();
    rValoresCOMOdigitados(c, L.Campos);
    for (qsizetype k = 0; k < CAMPOsCHAVE.size(); ++k)
      c.Valores << valorDAchave(CAMPOsCHAVE[k], CONTEUDOsCHAVE.value(k));
    const auto gravar = [&] {
      bool ok = executar(c, QStringLiteral("2"));
      if (memo)
        ok = ok &&
             escreverMEMOs(CAMPOsCHAVE, CONTEUDOsCHAVE, NOMEdaTABELAsys, NOMEdaTABELA, L.Campos, L.Conteudos, L.Tipos);
      return ok;
    };
    return memo ? numaGRAVACAO(c.Texto, gravar) : gravar();
  });
}

bool TfV2::rUpdate(const QString& IdentificadorUNIVERSAL, const QString& ioTABELA, const QString& CAMPO,
                   const QString& CONTEUDO) {
  GravacaoOK = !insereNESTEtipo() ||
               atualizar({IDENTIFICADOR}, {IdentificadorUNIVERSAL}, ioTABELA, ioTABELA, {CAMPO}, {CONTEUDO});
  return GravacaoOK;
}

bool TfV2::rUpdate(const QString& IdentificadorUNIVERSAL, const QString& ioTABELA, const ArrayString& CAMPOs,
                   const ArrayString& CONTEUDOs) {
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  GravacaoOK =
      !insereNESTEtipo() || atualizar({IDENTIFICADOR}, {IdentificadorUNIVERSAL}, tabela, tabela, CAMPOs, CONTEUDOs);
  return GravacaoOK;
}

bool TfV2::rUpdate(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO, const QString& ioTABELA,
                   const QString& CAMPO, const QString& CONTEUDO) {
  return rUpdate(IdentificadorUNIVERSAL, NumREGISTRO, ioTABELA, ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

bool TfV2::rUpdate(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO, const QString& ioTABELA,
                   const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  GravacaoOK = !insereNESTEtipo() || atualizar({IDENTIFICADOR, NUMREGISTRO}, {IdentificadorUNIVERSAL, NumREGISTRO},
                                               tabela, tabela, CAMPOs, CONTEUDOs);
  return GravacaoOK;
}

bool TfV2::rUpdate(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE, const QString& NOMEdaTABELAsys,
                   const QString& NOMEdaTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  GravacaoOK =
      !insereNESTEtipo() || atualizar(CAMPOsCHAVE, CONTEUDOsCHAVE, NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs);
  return GravacaoOK;
}

bool TfV2::rUpdateSQLpadrao(const QString& IdentificadorUNIVERSAL, const QString& NOMEdaTABELAsys,
                            const QString& NOMEdaTABELA, const ArrayString& CAMPOs, const ArrayString& CONTEUDOs) {
  GravacaoOK = atualizar({IDENTIFICADOR}, {IdentificadorUNIVERSAL}, NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs);
  return GravacaoOK;
}

bool TfV2::rUpdateSQLpadrao(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO,
                            const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                            const ArrayString& CONTEUDOs) {
  GravacaoOK = atualizar({IDENTIFICADOR, NUMREGISTRO}, {IdentificadorUNIVERSAL, NumREGISTRO}, NOMEdaTABELAsys,
                         NOMEdaTABELA, CAMPOs, CONTEUDOs);
  return GravacaoOK;
}

bool TfV2::rUpdateSQLpadrao(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE,
                            const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOs,
                            const ArrayString& CONTEUDOs) {
  GravacaoOK = atualizar(CAMPOsCHAVE, CONTEUDOsCHAVE, NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs);
  return GravacaoOK;
}

bool TfV2::rUpDATE(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& ioTABELA,
                   const QString& condicaoSQLsemPALAVRAwhere) {
  GravacaoOK = !insereNESTEtipo() || rUpdateSQLpadrao(CAMPOs, CONTEUDOs, ioTABELA, condicaoSQLsemPALAVRAwhere);
  return GravacaoOK;
}

bool TfV2::rUpdateSQLpadrao(const ArrayString& CAMPOs, const ArrayString& CONTEUDOs, const QString& ioTABELA,
                            const QString& condicaoSQLsemPALAVRAwhere) {
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  const QString cabeca = QStringLiteral("Update ") + tabela;
  const bool ok = montarEexecutar(cabeca, [&] {
    Limpos L;
    if (!limparCAMPOs(tabela, CAMPOs, CONTEUDOs, L)) return semCAMPOs(tabela, CAMPOs);
    QsEPCAsys->rInicializacao(tabela);
    nomeSEGURO(tabela);
    ComandoSQL c;
    QStringList sets;
    for (qsizetype i = 0; i < L.Campos.size(); ++i) {
      sets << nomeSEGURO(L.Campos[i]) + QStringLiteral(" = ") + marcador(i);
      // Without a key to write the memo text by, it goes in this statement whole.
      c.Valores << (letraDOtipo(L.Tipos[i]) == u'M'
                        ? QVariant(L.Conteudos[i])
                        : nasDECIMAIS(valorDOcampo(L.Tamanhos[i], L.Tipos[i], L.Conteudos[i]), L.Decimais.value(i)));
    }
    c.Texto =
        cabeca + QStringLiteral(" Set ") + sets.join(u',') + QStringLiteral(" Where ") + condicaoSQLsemPALAVRAwhere;
    c.ValoresDAlinha = c.Valores.size();
    rValoresCOMOdigitados(c, L.Campos);
    return executar(c, QStringLiteral("2"));
  });
  GravacaoOK = ok;
  return ok;
}

bool TfV2::escreverMEMOs(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE,
                         const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, ArrayString& CAMPOs,
                         ArrayString& CONTEUDOs, ArrayString& TIPOs) {
  const QString cabeca = QStringLiteral("Update ") + NOMEdaTABELA;
  return montarEexecutar(cabeca, [&] {
    // A field named again is left out: the first one counts.
    ArrayString campos, valores, tipos;
    for (qsizetype i = 0; i < CAMPOs.size(); ++i) {
      if (rUTILindexOF(CAMPOs[i], campos) >= 0) continue;
      campos << CAMPOs[i];
      valores << CONTEUDOs.value(i);
      tipos << TIPOs.value(i);
    }
    CAMPOs = campos;
    CONTEUDOs = valores;
    TIPOs = tipos;
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    nomeSEGURO(NOMEdaTABELA);
    const QString condicao = condicaoCHAVE(CAMPOsCHAVE);
    bool ok = true;
    for (qsizetype i = 0; i < CAMPOs.size(); ++i) {
      if (letraDOtipo(TIPOs[i]) != u'M') continue;
      ComandoSQL c;
      c.Texto =
          cabeca + QStringLiteral(" Set ") + nomeSEGURO(CAMPOs[i]) + QStringLiteral(" = ") + marcador(0) + condicao;
      c.Valores << QVariant(textoSEMvalor(CONTEUDOs[i]) ? QStringLiteral(" ") : CONTEUDOs[i]);
      c.ValoresDAlinha = 1;
      rValoresCOMOdigitados(c, {CAMPOs[i]});
      for (qsizetype k = 0; k < CAMPOsCHAVE.size(); ++k)
        c.Valores << valorDAchave(CAMPOsCHAVE[k], CONTEUDOsCHAVE.value(k));
      ok = executar(c, QStringLiteral("2")) && ok;
    }
    return ok;
  });
}

bool TfV2::rUpdateSQLpadraoMEMO(const QString& IdentificadorUNIVERSAL, const QString& NOMEdaTABELAsys,
                                const QString& NOMEdaTABELA, ArrayString& CAMPOs, ArrayString& CONTEUDOs,
                                ArrayString& TIPOs) {
  GravacaoOK =
      escreverMEMOs({IDENTIFICADOR}, {IdentificadorUNIVERSAL}, NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs, TIPOs);
  return GravacaoOK;
}

bool TfV2::rUpdateSQLpadraoMEMO(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO,
                                const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, ArrayString& CAMPOs,
                                ArrayString& CONTEUDOs, ArrayString& TIPOs) {
  GravacaoOK = escreverMEMOs({IDENTIFICADOR, NUMREGISTRO}, {IdentificadorUNIVERSAL, NumREGISTRO}, NOMEdaTABELAsys,
                             NOMEdaTABELA, CAMPOs, CONTEUDOs, TIPOs);
  return GravacaoOK;
}

bool TfV2::rUpdateSQLpadraoMEMO(const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE,
                                const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, ArrayString& CAMPOs,
                                ArrayString& CONTEUDOs, ArrayString& TIPOs) {
  GravacaoOK = escreverMEMOs(CAMPOsCHAVE, CONTEUDOsCHAVE, NOMEdaTABELAsys, NOMEdaTABELA, CAMPOs, CONTEUDOs, TIPOs);
  return GravacaoOK;
}

// ---------------------------------------------------------------------------
// DELETE

bool TfV2::excluir(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const QString& Tabela,
                   const QString& IdentificadorUNIVERSAL, const QString& SomaWHERE) {
  const QString cabeca = QStringLiteral("Delete From ") + Tabela;
  return montarEexecutar(cabeca, [&] {
    QsEPCAsys->rClose();
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    ComandoSQL c;
    c.Texto = QStringLiteral("Delete From ") + nomeSEGURO(Tabela) + QStringLiteral(" Where IdentificadorUNIVERSAL =") +
              marcador(0) + SomaWHERE;
    c.Valores << QVariant(IdentificadorUNIVERSAL);
    return executarUMAvez(c, false);
  });
}

bool TfV2::rDelete(const QString& NOMEdaTABELAsys, const QString& IdentificadorUNIVERSAL) {
  GravacaoOK = excluir(NOMEdaTABELAsys, NOMEdaTABELAsys, NOMEdaTABELAsys, IdentificadorUNIVERSAL, QString());
  return GravacaoOK;
}

bool TfV2::rDelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const QString& IdentificadorUNIVERSAL) {
  GravacaoOK = excluir(NOMEdaTABELAsys, NOMEdaTABELA, NOMEdaTABELA, IdentificadorUNIVERSAL, QString());
  return GravacaoOK;
}

bool TfV2::rDelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const QString& IdentificadorUNIVERSAL,
                   const QString& SomaWHERE) {
  GravacaoOK = excluir(NOMEdaTABELAsys, NOMEdaTABELA, NOMEdaTABELA, IdentificadorUNIVERSAL, SomaWHERE);
  return GravacaoOK;
}

bool TfV2::rDelete(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                   const ArrayString& CONTEUDOsCHAVE) {
  const QString cabeca = QStringLiteral("Delete From ") + NOMEdaTABELA;
  const bool ok = montarEexecutar(cabeca, [&] {
    ArrayString campos = CAMPOsCHAVE, valores = CONTEUDOsCHAVE;
    rParesPREENCHIDOs(campos, valores);
    if (campos.isEmpty()) return true;
    QsEPCAsys->rClose();
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    ComandoSQL c;
    c.Texto = cabeca + condicaoCHAVE(campos);
    nomeSEGURO(NOMEdaTABELA);
    for (qsizetype k = 0; k < campos.size(); ++k) c.Valores << valorDAchave(campos[k], valores[k]);
    return executarUMAvez(c, false);
  });
  GravacaoOK = ok;
  return ok;
}

// ---------------------------------------------------------------------------
// Counts and records

qint32 TfV2::contar(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                    const ArrayString& CONTEUDOsCHAVE) {
  try {
    QsEPCAsys->rClose();
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    ComandoSQL c;
    c.Texto = QStringLiteral("Select Count(*) From ") + nomeSEGURO(NOMEdaTABELA) +
              (CAMPOsCHAVE.isEmpty() ? QString() : condicaoCHAVE(CAMPOsCHAVE));
    for (qsizetype k = 0; k < CAMPOsCHAVE.size(); ++k) c.Valores << valorDAchave(CAMPOsCHAVE[k], CONTEUDOsCHAVE[k]);
    if (!QsEPCAsys->rExecCOMANDO(c, true, nullptr, true)) return 0;
    TDataSet* d = QsEPCAsys->rDataSET();
    if (!d || !d->Active() || d->IsEmpty() || d->Fields().isEmpty()) return 0;
    return d->Fields().first()->AsInteger();
  } catch (...) {
    return 0;
  }
}

qint32 TfV2::rContaREGs(const QString& ioTABELA) {
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  return contar(tabela, tabela, {}, {});
}

qint32 TfV2::rContaREGs(const QString& ioTABELA, const QString& CAMPO, const QString& CONTEUDO) {
  return rContaREGs(ioTABELA, ArrayString{CAMPO}, ArrayString{CONTEUDO});
}

qint32 TfV2::rContaREGs(const QString& ioTABELA, const ArrayString& CAMPOsCHAVE, const ArrayString& CONTEUDOsCHAVE) {
  const QString tabela = rUTILtabelaDoSQL(ioTABELA);
  return rContaREGs(tabela, tabela, CAMPOsCHAVE, CONTEUDOsCHAVE);
}

qint32 TfV2::rContaREGs(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                        const ArrayString& CONTEUDOsCHAVE) {
  ArrayString campos = CAMPOsCHAVE, valores = CONTEUDOsCHAVE;
  rParesPREENCHIDOs(campos, valores);
  if (campos.isEmpty()) return 0;
  return contar(NOMEdaTABELAsys, NOMEdaTABELA, campos, valores);
}

void TfV2::rGetINFOReplace(const QString& NOMEdaTABELAsys, const QString& NOMEdaTABELA, const ArrayString& CAMPOsCHAVE,
                           const ArrayString& CONTEUDOsCHAVE, AAInfoReplace& AAIR) {
  QsEPCAsys->rClose();
  AAIR.clear();
  ArrayString campos = CAMPOsCHAVE, valores = CONTEUDOsCHAVE;
  rParesPREENCHIDOs(campos, valores);
  if (campos.isEmpty()) return;
  try {
    QsEPCAsys->rInicializacao(NOMEdaTABELAsys, NOMEdaTABELA);
    ComandoSQL c;
    c.Texto = QStringLiteral("Select * From ") + nomeSEGURO(NOMEdaTABELA) + condicaoCHAVE(campos) +
              QStringLiteral(" Order BY NumREGISTRO");
    for (qsizetype k = 0; k < campos.size(); ++k) c.Valores << valorDAchave(campos[k], valores[k]);
    if (!QsEPCAsys->rExecCOMANDO(c, true, nullptr, true)) return;
    TDataSet* d = QsEPCAsys->rDataSET();
    const qint32 tabela = QsEPCAsys->NUMEROdaTABELAsys;
    if (!d || !d->Active()) return;
    ArrayInfoField colunas;
    if (tabela >= 0 && tabela < TabelasSYS.size()) colunas = TabelasSYS[tabela].CAMPOS;
    for (d->First(); !d->Eof(); d->Next()) {
      AInfoReplace registro;
      for (const InfoField& f : std::as_const(colunas)) {
        const TField* campo = d->FindField(f.Campo);
        registro << InfoReplace{campo ? campo->AsString() : QString(), f.Campo};
      }
      registro << InfoReplace();
      AAIR << registro;
    }
  } catch (const FalhaMONTAGEM& f) {
    avisarFALHA(QStringLiteral("Select * From ") + NOMEdaTABELA, f.Motivo);
  } catch (...) {
    rUTILlogFALHA(lcDados, QStringLiteral("ler os registros de ") + NOMEdaTABELA);
  }
}

bool TfV2::rCopyREG(TDataSet* ORIGEM, const QString& ioTABELAdestino, bool llAppend, const ArrayString& CAMPOsADD,
                    const ArrayString& CONTEUDOsADD) {
  if (!ORIGEM || !ORIGEM->Active() || ORIGEM->Eof()) return true;
  const QString tabela = rUTILtabelaDoSQL(ioTABELAdestino);
  ArrayString campos, valores;
  try {
    QsEPCAsys->rInicializacao(tabela);
    ComandoSQL c;
    c.Texto = QStringLiteral("Select * From ") + nomeSEGURO(tabela) + QStringLiteral(" Where NumREGISTRO <0");
    if (!QsEPCAsys->rExecCOMANDO(c, true, nullptr, true)) {
      GravacaoOK = false;
      return false;
    }
    // A column the table still has but its catalogue entry no longer lists (kept by an
    // older structure) is left out: the rest of the record is copied.
    const qint32 catalogada = rUTILindexTABELA(tabela);
    const auto foraDOcatalogo = [&](const QString& nome) {
      return catalogada >= 0 && !campoCATALOGADO(catalogada, nome) && !rUTILigual(nome, IDENTIFICADOR) &&
             !rUTILigual(nome, NUMEROdoITEM);
    };
    for (const TField* f : ORIGEM->Fields()) {
      if (rUTILigual(f->FieldName, NUMREGISTRO)) continue;
      if (!QsEPCAsys->rFieldEXISTs(f->FieldName) || foraDOcatalogo(f->FieldName)) continue;
      campos << f->FieldName;
      valores << f->AsString();
    }
  } catch (const FalhaMONTAGEM& f) {
    avisarFALHA(QStringLiteral("Select * From ") + tabela, f.Motivo);
    GravacaoOK = false;
    return false;
  }
  if (!CAMPOsADD.isEmpty() && rUTILdiferente(CAMPOsADD.first(), VAZIOsys)) {
    for (qsizetype i = 0; i < CAMPOsADD.size(); ++i) {
      const qint32 k = rUTILindexOF(CAMPOsADD[i], campos);
      if (k >= 0) {
        valores[k] = CONTEUDOsADD.value(i);
      } else {
        campos << CAMPOsADD[i];
        valores << CONTEUDOsADD.value(i);
      }
    }
  }
  if (llAppend) {
    rInsert(tabela, campos, valores);
  } else {
    const TField* iu = ORIGEM->FindField(IDENTIFICADOR);
    const TField* nr = ORIGEM->FindField(NUMREGISTRO);
    rUpdate(iu ? iu->AsString() : QString(), nr ? nr->AsString() : QString(), tabela, campos, valores);
  }
  return GravacaoOK;
}

bool TfV2::rCopyREG(TDataSet* ORIGEM, const QString& ioTABELAdestino, bool llAppend) {
  return rCopyREG(ORIGEM, ioTABELAdestino, llAppend, VazioSYS, VazioSYS);
}

bool TfV2::rEditPOST_BLOB(const QString& CAMPO, const QString& PathFILEname, const QString& ioTABELA,
                          const QString& IdentificadorUNIVERSAL, bool ShowAVISO, qint32 Qserver) {
  try {
    QsEPCAsys->rClose();
    QsEPCAsys->rInicializacao(rUTILtabelaDoSQL(ioTABELA));
    QsEPCAsys->rSetSERVER(Qserver);
    return QsEPCAsys->rEditPOST_BLOB(CAMPO, PathFILEname, IdentificadorUNIVERSAL, ShowAVISO);
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------
// Blocks

bool TfV2::porCOMANDO(const ArrayString& SQLs) {
  for (const QString& S : SQLs) {
    rRegistrarCOMANDO(S);
    // A text too long for a literal goes as a bound value.
    const ComandoSQL c = rComandoLITERAISlongos(S);
    if (!(c.Valores.isEmpty() ? QsEPCAsys->rExecSQL(S, VazioSYS, true) : QsEPCAsys->rExecCOMANDO(c, true)))
      return false;
  }
  return true;
}

bool TfV2::porFORMAS(const ArrayString& SQLs, bool& Tentou) {
  Tentou = false;
  // Only where the reduced query runs its bound statements itself, on Firebird.
  const qint32 servidor = QsEPCAsys->NUMEROdoSERVIDOR;
  const TTIPOsTABLEs biblioteca = QsEPCAsys->TipoTABLEs;
  if (servidor < 0 || servidor >= ServidoresSYS.size() || ServidoresSYS[servidor].TipoDADOs != IsFireBIRD ||
      (biblioteca != IsFireDAC && biblioteca != IsZEOS && biblioteca != IsADO && biblioteca != IsBDE))
    return false;
  QList<FormaCOMANDO> formas;
  formas.reserve(SQLs.size());
  for (const QString& S : SQLs) formas << rFormaDOcomando(S);
  // The statements cut into stretches: a run of at least two of one shape, or the
  // statements between such runs.
  struct Trecho {
    qsizetype De = 0, Ate = 0;
    bool Forma = false;
  };
  QList<Trecho> trechos;
  bool algumaFORMA = false;
  for (qsizetype i = 0; i < formas.size();) {
    qsizetype j = i + 1;
    while (j < formas.size() && formas[j].MesmaFORMA(formas[i])) ++j;
    if (j - i >= 2) {
      trechos << Trecho{i, j, true};
      algumaFORMA = true;
    } else if (!trechos.isEmpty() && !trechos.last().Forma) {
      trechos.last().Ate = j;
    } else {
      trechos << Trecho{i, j, false};
    }
    i = j;
  }
  if (!algumaFORMA) return false;
  QList<ComandoSQL> execucoes;
  for (const Trecho& t : std::as_const(trechos)) {
    if (t.Forma) {
      for (LoteFORMA& l : rLotesFORMA(formas.mid(t.De, t.Ate - t.De))) {
        ComandoSQL c;
        c.Texto = std::move(l.Texto);
        c.Valores = std::move(l.Valores);
        c.ValoresDAlinha = c.Valores.size();
        execucoes << c;
      }
    } else {
      execucoes << ComandoSQL{rPecasBLOCO(SQLs.mid(t.De, t.Ate - t.De)).join(QString()), {}, {}, 0, {}};
    }
  }
  // Several statements stand for the one block: they are undone together, inside the
  // transaction the block runs in.
  QSqlDatabase db = rConexaoSERVIDOR(QsEPCAsys->NUMEROdoSERVIDOR);
  const bool marcar = execucoes.size() > 1;
  const auto marco = [&db](const QString& Comando) {
    QSqlQuery q(db);
    if (q.exec(Comando + QStringLiteral(" BLOCO_FORMAS"))) return true;
    rAnotarFALHAsql(q.lastError(), db.connectionName());
    return false;
  };
  if (marcar &&
      (!db.isOpen() || !rEmTRANSACAO(rNomeCONEXAO(QsEPCAsys->NUMEROdoSERVIDOR)) || !marco(QStringLiteral("SAVEPOINT"))))
    return false;
  Tentou = true;
  bool ok = true;
  for (const ComandoSQL& c : std::as_const(execucoes)) {
    ok = c.Valores.isEmpty() ? QsEPCAsys->rExecSQL(c.Texto, VazioSYS, false) : QsEPCAsys->rExecCOMANDO(c, false);
    if (!ok) break;
  }
  if (marcar) marco(ok ? QStringLiteral("RELEASE SAVEPOINT") : QStringLiteral("ROLLBACK TO SAVEPOINT"));
  return ok;
}

bool TfV2::umPORum(const ArrayString& SQLs, const QString& ioTABELA, qint32 Qserver) {
  QsEPCAsys->rClose();
  QsEPCAsys->rInicializacao(rUTILtabelaDoSQL(ioTABELA));
  QsEPCAsys->vincularSERVIDOR(Qserver);
  TransacaoCOMPONENTE transacao(*QsEPCAsys);
  return porCOMANDO(SQLs) && confirmar(transacao, SQLs.value(0));
}

bool TfV2::rExecBLOCO(ArrayString& BLOCO, const QString& ioTABELA, qint32 Qserver) {
  bool ok = false;
  try {
    QsEPCAsys->rClose();
    QsEPCAsys->rInicializacao(rUTILtabelaDoSQL(ioTABELA));
    // The block runs where its statements were gathered, whatever server the table's
    // own rules would pick.
    QsEPCAsys->vincularSERVIDOR(Qserver);
    TransacaoCOMPONENTE transacao(*QsEPCAsys);
    const QString texto = BLOCO.join(QString());
    rRegistrarCOMANDO(texto);
    // A block is one statement: when it fails it leaves nothing behind, and its
    // statements run again one by one in the same transaction. Runs of statements of one
    // shape go first as prepared batches with their values bound; a failure there is
    // undone and the block runs as its text (straight one by one after a record held
    // elsewhere: the text would only wait for it once more).
    const ArrayString comandos = rComandosDOblocO(BLOCO);
    bool tentou = false;
    bool feito = false;
    {
      // A try whose failure only sends the statements one by one: a statement that fails
      // there too is counted then.
      const FalhasTOLERADAs tentativa;
      feito = porFORMAS(comandos, tentou) ||
              (!(tentou && rFalhouPORconflito()) && QsEPCAsys->rExecSQL(texto, VazioSYS, false));
    }
    ok = (feito || porCOMANDO(comandos)) && confirmar(transacao, texto.left(200));
  } catch (...) {
    ok = false;
  }
  GravacaoOK = ok;
  return ok;
}

bool TfV2::rBLOCOsSYS(const QString& TabelaZEROprincipal) {
  IsBLOCOsys = false;
  return rDescarregarBLOCOs(TabelaZEROprincipal, rUTILservidorDAtabela(TabelaZEROprincipal));
}

bool TfV2::rDescarregarBLOCOs(const QString& Tabela, qint32 ServidorPADRAO) {
  IsBLOCOsys = false;
  // The statements of each server, in the order they were gathered.
  QList<qint32> servidores;
  QList<ArrayString> porSERVIDOR;
  for (qsizetype i = 0; i < BlocosSYS.SQLs.size(); ++i) {
    const qint32 s = i < BlocosSYS.Servidores.size() ? BlocosSYS.Servidores[i] : ServidorPADRAO;
    qsizetype k = servidores.indexOf(s);
    if (k < 0) {
      servidores << s;
      porSERVIDOR << ArrayString();
      k = servidores.size() - 1;
    }
    porSERVIDOR[k] << BlocosSYS.SQLs[i];
  }
  // The flush is one save: on each server one transaction holds all of its blocks and
  // is committed once, after every block of every server ran; the first failure rolls
  // every server back. A flush that met a record held elsewhere runs again whole.
  // The gathered statements carry the library's casing already: they run as written.
  bool& comoESCRITO = QsEPCAsys->executor_.TextoCOMOescrito;
  const bool antes = comoESCRITO;
  comoESCRITO = true;
  const auto restaurar = qScopeGuard([&] { comoESCRITO = antes; });
  const bool ok = novasTENTATIVAS([&] {
    TransacaoTABELAS transacao(servidores);
    bool feito = true;
    for (qsizetype k = 0; k < servidores.size() && feito; ++k) {
      for (const GrupoBLOCO& g : rParticionarBLOCOs(porSERVIDOR[k])) {
        if (g.Sozinho) {
          feito = umPORum(g.SQLs, Tabela, servidores[k]);
        } else {
          ArrayString pecas = rPecasBLOCO(g.SQLs);
          feito = rExecBLOCO(pecas, Tabela, servidores[k]);
        }
        if (!feito) break;
      }
    }
    return confirmarTODAS(transacao, feito, BlocosSYS.SQLs.value(0));
  });
  GravacaoOK = ok;
  return ok;
}
