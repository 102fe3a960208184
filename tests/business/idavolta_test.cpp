// Every form of the main menu that loads a record by its key and saves it, driven as a
// user drives it: a stored record (made through the form itself, by a quote's approval,
// or written as an older installation's import leaves it: every column filled, more rows
// and lines than the grids show, rows whose shown cells are empty, fractions) is loaded
// by its number in the form opened from the menu and saved with nothing changed, twice
// (the form closed and opened again between the saves). Every table of the database is
// then compared with what it held before, row by row (universal key and record number)
// and column by column: nothing may differ but the differences a save is meant to make,
// each named in the table below with its reason. A record typed through its form is first
// looked for in the database: every value typed (an entry by its field, a grid's cell by
// its table and column) must be in its column, in a row stored under the record's key.
//
// The other half: edits made through the forms' own widgets on a loaded record (a cell
// typed over, a row typed, a row cleared with its button, rows moved with the grid's
// buttons, an order's item quantity typed in either order form, an item with suppliers
// removed, the only supplier of an item emptied), each followed by a save, and every table
// compared with what it held before the edit: only what the edit changed and what depends
// on it (an item's value, the order's total and instalments, the supplier rows and
// payables of a removed item) may differ, each named with its reason.
#include "app/autocodigo.h"
#include "app/declaracoestabelas.h"
#include "app/menuprincipal.h"
#include "business/acesso/tfrmsenhaacessonew.h"
#include "business/acesso/tfrmsenhacomusuario.h"
#include "business/cadastros/tfrmagenciacomclientes.h"
#include "business/cadastros/tfrmclientepfsimples.h"
#include "business/cadastros/tfrmempresaeventos.h"
#include "business/cadastros/tfrmequipes.h"
#include "business/cadastros/tfrmfornecedor.h"
#include "business/cadastros/tfrmfuncionarioscomfoto.h"
#include "business/cadastros/tfrmgruposbasico.h"
#include "business/cadastros/tfrmmotoristas.h"
#include "business/cadastros/tfrmprodutonumserie.h"
#include "business/documentos/tfrmorcaevento.h"
#include "business/documentos/tfrmpedidoevento.h"
#include "business/documentos/tfrmpedidogeral.h"
#include "business/eventos/tfrmmusicas.h"
#include "business/financeiro/tfrmcustoequipamento.h"
#include "business/financeiro/tfrmpagarsimples.h"
#include "business/financeiro/tfrmprogramacaopagarsimplesgrupo.h"
#include "business/financeiro/tfrmprogramacaorecebersimplesgrupo.h"
#include "business/financeiro/tfrmrecebersimples.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/documentos/pagarpedido.h"
#include "business/grades/tdigitensfornecedor.h"
#include "business/grades/tdigreceberpagar.h"
#include "business/grades/tdigitensmininew.h"
#include "core/catalogo/catalogo.h"
#include "core/datas/tdatetime.h"
#include "core/numeros/numerodigitado.h"
#include "core/seguranca/hashsenha.h"
#include "core/texto/convert.h"
#include "core/texto/sqltext.h"
#include "data/conexoes.h"
#include "entry/barra/retratoformulario.h"
#include "entry/barra/tdbg.h"
#include "entry/barra/tepcabarra.h"
#include "entry/barra/tepcagrid.h"
#include "entry/combos/tdigcombo.h"
#include "entry/combos/tsoftdiglistbox.h"
#include "entry/datas/tdigdata.h"
#include "entry/grade/tdigsg.h"
#include "entry/grade/tdigsgbotoes.h"
#include "entry/grade/tsg.h"
#include "entry/tdigite.h"
#include "entry/tme.h"
#include "entry/tsoftbotao.h"
#include "tests/business/menu_fixture.h"
#include "tests/support/caixas.h"
#include "tests/support/celulas.h"
#include "tests/support/documentos.h"
#include "tests/support/fotobanco.h"
#include "tests/support/itemdigitado.h"
#include "tests/support/itemmenu.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QCryptographicHash>
#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <iostream>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// ---------------------------------------------------------------------------
// The database seen whole (rFotoBANCO): the system columns and NULL as its rows hold them.

const QString& kUNIVERSAL = kFotoUNIVERSAL;
const QString& kNUMERO = kFotoNUMERO;
const QString& kNULO = kFotoNULO;

// ---------------------------------------------------------------------------
// The differences a save is meant to make.

struct DiferencaPREVISTA {
  QString Tabela;  // "*": every table
  // The columns whose values the save may change; for rows written again, the columns
  // (besides the universal key and the record number) their new copy may differ in.
  QStringList Colunas;
  QString Motivo;
  // The rows are deleted and written again with the same content.
  bool Reescritas = false;
  // The rows it applies to; every row of the table when empty.
  std::function<bool(const LinhaBANCO&)> Onde = {};
  // The values it turns into which; any when empty.
  std::function<bool(const QString& Antes, const QString& Depois)> Valores = {};
  // Rows written again may also be new (written for the first time), when none stood
  // for them before.
  bool Novas = false;
  // The rows are the same records (record numbers) under another universal key.
  bool MesmoREGISTRO = false;
  // The rows (those Onde picks) may be deleted.
  bool Apagadas = false;
};

// A column's value as the row holds it, without the quotes a text is shown in.
QString rValorDA(const LinhaBANCO& Linha, const char* Coluna) {
  QString v = Linha.value(QString::fromLatin1(Coluna));
  if (v == kNULO) return {};
  if (v.size() >= 2 && v.startsWith(u'\'') && v.endsWith(u'\'')) v = v.mid(1, v.size() - 2);
  return v.trimmed();
}

QString rTextoLINHA(const LinhaBANCO& l) {
  QStringList r;
  for (auto i = l.cbegin(); i != l.cend(); ++i)
    if (i.value() != kNULO && i.key() != kUNIVERSAL && i.key() != kNUMERO) r << i.key() + u'=' + i.value().left(40);
  return r.join(QStringLiteral(", "));
}

// What differs between the two pictures and no named difference explains, one line each:
// table, row, column, before → after.
QStringList rDiferencas(const FotoBANCO& Antes, const FotoBANCO& Depois, const QList<DiferencaPREVISTA>& Previstas) {
  QStringList r;
  for (const QString& t : rTabelasDASfotos(Antes, Depois)) {
    const TabelaBANCO a = Antes.value(t), d = Depois.value(t);
    QList<const DiferencaPREVISTA*> daTABELA;
    for (const DiferencaPREVISTA& p : Previstas)
      if (p.Tabela == u"*" || p.Tabela.compare(t, Qt::CaseInsensitive) == 0) daTABELA << &p;
    const auto prevista = [&](const QString& Coluna, const LinhaBANCO& La, const LinhaBANCO& Ld) {
      for (const DiferencaPREVISTA* p : daTABELA)
        if (!p->Reescritas && (p->Colunas.isEmpty() || p->Colunas.contains(Coluna, Qt::CaseInsensitive)) &&
            (!p->Onde || p->Onde(La) || p->Onde(Ld)) &&
            (!p->Valores || p->Valores(La.value(Coluna, kNULO), Ld.value(Coluna, kNULO))))
          return true;
      return false;
    };
    QList<QPair<QString, LinhaBANCO>> apagadas, inseridas;
    QMap<QString, QStringList> mudadas;  // by column
    for (auto i = a.Linhas.cbegin(); i != a.Linhas.cend(); ++i) {
      const auto j = d.Linhas.constFind(i.key());
      if (j == d.Linhas.cend()) {
        apagadas << qMakePair(i.key(), i.value());
        continue;
      }
      for (auto c = i.value().cbegin(); c != i.value().cend(); ++c) {
        const QString depois = j.value().value(c.key(), kNULO);
        if (depois != c.value() && !prevista(c.key(), i.value(), j.value()))
          mudadas[c.key()] << QStringLiteral("%1 [%2] %3: %4 → %5").arg(t, i.key(), c.key(), c.value(), depois);
      }
    }
    for (const QStringList& m : std::as_const(mudadas)) {
      r += m.mid(0, 4);
      if (m.size() > 4) r << QStringLiteral("%1 ... and %2 more rows so").arg(t).arg(m.size() - 4);
    }
    for (auto j = d.Linhas.cbegin(); j != d.Linhas.cend(); ++j)
      if (!a.Linhas.contains(j.key())) inseridas << qMakePair(j.key(), j.value());
    // Rows written again: each deleted row pairs with one inserted row of the same content.
    for (const DiferencaPREVISTA* p : daTABELA) {
      if (!p->Reescritas) continue;
      const auto mesma = [p](const LinhaBANCO& x, const LinhaBANCO& y) {
        if (p->MesmoREGISTRO && x.value(kNUMERO) != y.value(kNUMERO)) return false;
        for (auto c = x.cbegin(); c != x.cend(); ++c) {
          if (c.key() == kUNIVERSAL || c.key() == kNUMERO || p->Colunas.contains(c.key(), Qt::CaseInsensitive))
            continue;
          if (y.value(c.key(), kNULO) != c.value()) return false;
        }
        return true;
      };
      for (qsizetype i = 0; i < apagadas.size();) {
        if (p->Onde && !p->Onde(apagadas[i].second)) {
          ++i;
          continue;
        }
        qsizetype k = 0;
        while (k < inseridas.size() && !mesma(apagadas[i].second, inseridas[k].second)) ++k;
        if (k < inseridas.size()) {
          inseridas.removeAt(k);
          apagadas.removeAt(i);
        } else {
          ++i;
        }
      }
    }
    // New rows (of what a save writes again, or of an edit), and rows an edit deletes.
    for (const DiferencaPREVISTA* p : daTABELA) {
      const auto dela = [p](const QPair<QString, LinhaBANCO>& l) { return !p->Onde || p->Onde(l.second); };
      if (p->Novas) inseridas.removeIf(dela);
      if (p->Apagadas) apagadas.removeIf(dela);
    }
    // A long list says its first rows and how many more.
    const auto listar = [&r, &t](const QList<QPair<QString, LinhaBANCO>>& Linhas, const char* Como) {
      for (qsizetype i = 0; i < Linhas.size() && i < 4; ++i)
        r << QStringLiteral("%1 [%2] %3: %4")
                 .arg(t, Linhas[i].first, QLatin1String(Como), rTextoLINHA(Linhas[i].second));
      if (Linhas.size() > 4)
        r << QStringLiteral("%1 ... and %2 more rows %3").arg(t).arg(Linhas.size() - 4).arg(QLatin1String(Como));
    };
    listar(apagadas, "deleted");
    listar(inseridas, "inserted");
  }
  return r;
}

// ---------------------------------------------------------------------------
// Rows as an older installation's import leaves them.

// A small picture, as a photo column holds one.
QByteArray rFotoJPEG() {
  QImage img(8, 6, QImage::Format_RGB32);
  img.fill(QColor(200, 120, 40));
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  img.save(&buf, "JPG");
  return b;
}

const InfoField* rCampoDOcatalogo(const QString& Tabela, const QString& Campo) {
  const qint32 i = rUTILindexTABELA(Tabela);
  if (i < 0) return nullptr;
  for (const InfoField& f : TabelasSYS[i].CAMPOS)
    if (f.Campo.trimmed().compare(Campo, Qt::CaseInsensitive) == 0) return &f;
  return nullptr;
}

// The value an import leaves in a column the row does not name: a text of the column's
// name and the row's number (times and flags as they are typed), a number with a fraction
// where the column keeps decimals, a date, a memo of two lines, a picture.
QVariant rValorIMPORTADO(const QString& Tabela, const QString& Campo, int Semente) {
  const InfoField* f = rCampoDOcatalogo(Tabela, Campo);
  if (Campo == kUNIVERSAL) return QStringLiteral("IMP-%1-%2").arg(Tabela.mid(1).toUpper()).arg(Semente).left(40);
  if (!f) return QStringLiteral("X%1").arg(Semente);
  const QChar tipo = f->Tipo.toUpper();
  if (tipo == u'N') return f->Decimais > 0 ? Semente + 0.5 : double(Semente);
  if (tipo == u'D') return QDate(2018, 3, 10).addDays(Semente % 20);
  if (tipo == u'M') return QStringLiteral("%1 %2 LINHA 1\r\nLINHA 2").arg(Campo.toUpper()).arg(Semente).toUtf8();
  if (tipo == u'G' || tipo == u'B') return rFotoJPEG();
  const QString nome = Campo.toUpper();
  if (nome.startsWith(QStringLiteral("HORA")) && f->Tamanho >= 5) return QStringLiteral("08:30");
  if (f->Tamanho <= 1) return QStringLiteral("S");
  if (f->Decimais > 0) return QString::number(Semente + 0.5);
  return QStringLiteral("%1 %2").arg(nome).arg(Semente).left(f->Tamanho).trimmed();
}

// Writes one row into the table with every column filled: the values given, then those
// of its document's row (a grid's row carries its document's universal key and the
// values the document shares with it), then made-up ones; the record number comes from
// the table's own generator. The values written come back, for the rows of a document.
QVariantMap rLinhaIMPORTADA(const QString& Tabela, int Semente, const QVariantMap& Valores = {},
                            const QVariantMap& Documento = {}) {
  QSqlDatabase db = rConexaoSERVIDOR(1);
  const QSqlRecord rec = db.record(Tabela.toUpper());
  QVariantMap escritos;
  if (rec.count() == 0) {
    ADD_FAILURE() << "no table " << Tabela.toStdString();
    return escritos;
  }
  QMap<QString, QVariant> dados;
  for (auto i = Valores.cbegin(); i != Valores.cend(); ++i) dados.insert(i.key().toUpper(), i.value());
  QStringList colunas;
  QVariantList valores;
  for (int i = 0; i < rec.count(); ++i) {
    const QString c = rec.fieldName(i).toUpper();
    if (c == kNUMERO && !dados.contains(c)) continue;
    colunas << c;
    valores << (dados.contains(c)       ? dados.value(c)
                : Documento.contains(c) ? Documento.value(c)
                                        : rValorIMPORTADO(Tabela, c, Semente));
    escritos.insert(c, valores.last());
  }
  for (const QString& c : dados.keys())
    EXPECT_TRUE(colunas.contains(c)) << Tabela.toStdString() << "." << c.toStdString();
  QStringList marcas;
  for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
  BancoDECLARADO::sql(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Tabela.toUpper(), colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
                      valores);
  return escritos;
}

// ---------------------------------------------------------------------------
// What the user typed, and where its save must have stored it.

// A value typed into an entry (Tabela empty: the table of the form's bar that has its
// field) or into a grid's cell (its table and column).
struct ValorDIGITADO {
  QString Tabela, Campo, Texto;
  QString Onde;  // the control, for the message
};
QList<ValorDIGITADO>& rDigitados() {
  static QList<ValorDIGITADO> d;
  return d;
}
void rAnotarENTRADA(const TME* Me, const QString& Texto, const QString& Onde) {
  if (!Me || Me->NumRIC < 0 || Me->NumRIC >= RICsys.size()) {
    ADD_FAILURE() << "no field for " << Onde.toStdString();
    return;
  }
  rDigitados() << ValorDIGITADO{{}, RICsys[Me->NumRIC].Campo.trimmed(), Texto, Onde};
}
void rAnotarCELULA(const TSG* Grade, const QString& Campo, const QString& Texto, const QString& Onde) {
  rDigitados() << ValorDIGITADO{Grade->rTabelaGRAVADA(), Campo, Texto, Onde};
}

// Whether a stored value is what was typed, as the column keeps it: a number's value, a
// date's day, a text without its blanks and case (an upper-case form raises it), a text of
// a memo grid's lines one of its lines, a password its hash.
bool rGuardadoCOMOdigitado(const QString& Tabela, const QString& Campo, const QVariant& Guardado,
                           const QString& Digitado) {
  if (Guardado.isNull()) return rUTILisEMPTY(Digitado);
  const InfoField* f = rCampoDOcatalogo(Tabela, Campo);
  const QChar tipo = f ? f->Tipo.toUpper() : QChar(u'C');
  const QString texto =
      Guardado.typeId() == QMetaType::QByteArray ? QString::fromUtf8(Guardado.toByteArray()) : Guardado.toString();
  const auto mesmo = [](const QString& a, const QString& b) {
    return a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
  };
  if (Campo.compare(QStringLiteral("SENHA"), Qt::CaseInsensitive) == 0)
    return rUTILconferirSENHA(Digitado, texto, true) || rUTILconferirSENHA(Digitado, texto, false);
  if (tipo == u'N') return std::abs(Guardado.toDouble() - rUTILstrToFLOAT(Digitado)) < 0.005;
  if (tipo == u'D') return Guardado.toDate() == dtToQDate(rUTILstrToDATE(Digitado));
  for (const QString& l : texto.split(TSG::SeparadorMEMO))
    if (mesmo(l, Digitado)) return true;
  return false;
}

class TesteIDAVOLTA;
void rCadastrosDAinstalacao();

// One way to make the stored record, given the form's menu path: it returns the key the
// user types on the bar.
using FazerREGISTRO = std::function<QString(TesteIDAVOLTA&, const QStringList&)>;

struct CasoIDAVOLTA {
  const char* Nome;      // the form
  QStringList Menu;      // its menu path
  const char* Registro;  // how the stored record is made
  FazerREGISTRO Fazer;
  QList<DiferencaPREVISTA> Previstas;
  // How the user saves, when not with the bar's "Salvar".
  std::function<void(TesteIDAVOLTA&, QWidget*)> Salvar = {};
};

std::ostream& operator<<(std::ostream& o, const CasoIDAVOLTA& c) { return o << c.Nome << " " << c.Registro; }

// The database of every declared table, the installation's registers, the main menu with every
// option, the user at the boxes, and what the user does on a form.
class TesteIDAVOLTA : public FormulariosDOmenu {
public:
  void SetUp() override {
    FormulariosDOmenu::SetUp();
    if (HasFatalFailure()) return;
    rDigitados().clear();
    rCadastrosDAinstalacao();
  }

  // The version the database keeps of the record's row (a save rewrites it), or for a
  // new record the number of rows of the bar's first table (a save adds one).
  static QString marcaDAgravacao(TEpcaBARRA* b, const QString& Universal) {
    const QString tabela = b->slot().TABELAsCADASTRO.value(0).section(u';', 0, 0).toUpper();
    if (Universal.isEmpty()) return linhas(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).join(u',');
    return linhas(QStringLiteral("SELECT RDB$RECORD_VERSION FROM %1 WHERE IDENTIFICADORUNIVERSAL = '%2'")
                      .arg(tabela, Universal))
        .join(u',');
  }
  // The bar's save button, every question answered; the record was written.
  void salvar(QWidget* Form) {
    TEpcaBARRA* b = barraDE(Form);
    ASSERT_TRUE(b);
    const QString universal = b->slot().IdentificadorUNIVERSAL;
    const QString antes = marcaDAgravacao(b, universal);
    b->sbSALVAR->sbBOTAO->click();
    ticks(3);
    EXPECT_NE(marcaDAgravacao(b, universal), antes) << "the save wrote nothing";
  }
  // The user's rights opened on the panel below the user and "Aplicar" pressed, which
  // saves the user with them; the user's row was written.
  void aplicarDIREITOS(QWidget* Form) {
    TEpcaBARRA* b = barraDE(Form);
    auto* opcoes = Form->findChild<QPushButton*>(QStringLiteral("sbMENUs"));
    ASSERT_TRUE(b && opcoes);
    const QString universal = b->slot().IdentificadorUNIVERSAL;
    const QString antes = marcaDAgravacao(b, universal);
    opcoes->click();
    ticks(1);
    ASSERT_TRUE(frmSenhaACESSOnew);
    frmSenhaACESSOnew->sbAplicar->click();
    ticks(3);
    EXPECT_NE(marcaDAgravacao(b, universal), antes) << "\"Aplicar\" wrote nothing";
  }
  // The user closes the form.
  void fechar(QWidget* Form) {
    if (!Form) return;
    Form->close();
    ticks(1);
  }
  // Every value typed into the form since the last check is in its column, in a row the
  // record saved under the key Chave stores under its universal key.
  void conferirDIGITADOS(QWidget* Form, const QString& Chave) {
    const QList<ValorDIGITADO> digitados = std::exchange(rDigitados(), {});
    EXPECT_FALSE(digitados.isEmpty()) << "nothing typed was noted for record " << Chave.toStdString();
    TEpcaBARRA* b = barraDE(Form);
    ASSERT_TRUE(b && b->PESQdigite1());
    ArrayString tabelas;
    for (const QString& t : b->slot().TABELAsCADASTRO) tabelas << t.section(u';', 0, 0).trimmed();
    const TME* chave = b->PESQdigite1()->ME;
    ASSERT_TRUE(chave->NumRIC >= 0 && chave->NumRIC < RICsys.size());
    const QString universal = linhas(QStringLiteral("SELECT IDENTIFICADORUNIVERSAL FROM %1 WHERE %2 = '%3'")
                                         .arg(tabelas.value(0).toUpper(), RICsys[chave->NumRIC].Campo.trimmed(), Chave))
                                  .value(0);
    ASSERT_FALSE(universal.isEmpty()) << "no record " << Chave.toStdString() << " in "
                                      << tabelas.value(0).toStdString();
    for (const ValorDIGITADO& v : digitados) {
      // The password's confirmation is only compared with the password.
      if (v.Campo.compare(QStringLiteral("CONFIRMASENHA"), Qt::CaseInsensitive) == 0) continue;
      ArrayString onde;
      if (!v.Tabela.isEmpty())
        onde << v.Tabela;
      else
        for (const QString& t : std::as_const(tabelas))
          if (rUTILcampoEXISTE(t, v.Campo)) onde << t;
      QStringList guardados;
      bool achou = false;
      for (const QString& t : std::as_const(onde)) {
        QSqlQuery q(rConexaoSERVIDOR(1));
        q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE IDENTIFICADORUNIVERSAL = ?").arg(v.Campo, t.toUpper()));
        q.addBindValue(universal);
        if (!q.exec()) {
          ADD_FAILURE() << "read " << t.toStdString() << "." << v.Campo.toStdString() << ": "
                        << q.lastError().text().toStdString();
          continue;
        }
        while (q.next() && !achou) {
          achou = rGuardadoCOMOdigitado(t, v.Campo, q.value(0), v.Texto);
          guardados << rTextoFOTO(q.value(0)).left(60);
        }
      }
      const std::string texto = v.Onde.toStdString() + " typed '" + v.Texto.toStdString() + "' is not in " +
                                onde.join(u'/').toStdString() + "." + v.Campo.toStdString() + " of record " +
                                Chave.toStdString() + " (stored: " + guardados.join(", ").toStdString() + ")";
      if (!achou) ADD_FAILURE() << texto;
    }
  }
};

class IdaVOLTA : public TesteIDAVOLTA, public ::testing::WithParamInterface<CasoIDAVOLTA> {};

// ---------------------------------------------------------------------------
// What the user types: an entry found by its name, a grid's cell.

void por(QWidget* F, const char* Nome, const QString& Texto) {
  auto* d = doFORMULARIO<TDigBASE>(F, Nome);
  ASSERT_TRUE(d && d->ME) << "no entry " << Nome;
  d->ME->rSet(Texto);
  rAnotarENTRADA(d->ME, Texto, QString::fromLatin1(Nome));
}
TSG* gradeDE(QWidget* F, const char* Nome) {
  QWidget* w = doFORMULARIO<QWidget>(F, Nome);
  if (auto* d = qobject_cast<TDigSGbase*>(w)) return d->SG;
  if (auto* m = qobject_cast<TDigITENSminiNEW*>(w)) return m->SG;
  ADD_FAILURE() << "no grid " << Nome;
  return nullptr;
}
void celula(QWidget* F, const char* Grade, int Linha, const QString& Campo, const QString& Texto) {
  TSG* g = gradeDE(F, Grade);
  ASSERT_TRUE(g);
  g->rSetCELL(g->RowINI + Linha, Campo, Texto);
  rAnotarCELULA(g, Campo, Texto, QString::fromLatin1(Grade));
}

// ---------------------------------------------------------------------------
// The registers every case's database holds: the company's settings, a client, two
// suppliers, three products, a group and a person.

void rCadastrosDAinstalacao() {
  TesteIDAVOLTA::sql(
      "INSERT INTO FEMPRESA (IDENTIFICADORUNIVERSAL, NUM_EMPRESA, RAZ_SOCIAL, GETPRECOSENHA, "
      "LIBERAPRECOMINIMO, VERPRECOMINIMO, ESTOQUENEGATIVO, MODELOPEDIDO, SHOWAGRUPARITENS) VALUES ('EMP1', 1, "
      "'FESTAS ALEGRIA', 'N', 'N', 'N', 'S', '2', 'N')");
  TesteIDAVOLTA::sql(
      "INSERT INTO FCLIENTE (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RAZ_SOCIAL, CGC_CPF, FILIAL, RESTRICAO, "
      "NUM_TABELA) VALUES ('CLI7', 7, 'FESTAS LTDA', '11.222.333/0001-44', '0001', 'N', 1)");
  for (const auto& [n, nome] : {std::pair{3, "LOCA SOM"}, std::pair{4, "ECO AUDIO"}})
    TesteIDAVOLTA::sql("INSERT INTO FFORNEC (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL) VALUES (?, ?, ?)",
                       {QStringLiteral("FOR%1").arg(n), n, QString::fromLatin1(nome)});
  const struct {
    int numero;
    const char *grupo, *codigo, *descricao;
    double quantidade, preco;
  } produtos[] = {{1, "G1", "C1", "CAIXA", 500, 10}, {2, "G1", "C2", "MESA", 500, 5}, {3, "G1", "C3", "PALCO", 1, 30}};
  for (const auto& p : produtos)
    TesteIDAVOLTA::sql(
        "INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, "
        "PRECO, MINIMO, VERIFICARESTOQUE, UNIDADE) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 'S', 'UN')",
        {QStringLiteral("PRO%1").arg(p.numero), p.numero, QString::fromLatin1(p.grupo), QString::fromLatin1(p.codigo),
         QString::fromLatin1(p.descricao), p.quantidade, p.preco});
  TesteIDAVOLTA::sql(
      "INSERT INTO FGRUPO (IDENTIFICADORUNIVERSAL, NUM_GRUPO, GRUPO, NOME_DO_GRUPO) VALUES ('GRU1', 1, "
      "'G1', 'EQUIPAMENTOS')");
  TesteIDAVOLTA::sql(
      "INSERT INTO FPESSOAS (IDENTIFICADORUNIVERSAL, NUM_FUNCIONARIO, NOME, CARGO) VALUES ('PES9', 9, "
      "'JOAO TECNICO', 'OPERADOR')");
}

// ---------------------------------------------------------------------------
// The records.

// A cell of a grid the user types into.
struct CelulaDIGITADA {
  const char* Grade;
  int Linha;
  const char* Campo;
  QString Texto;
};

// A record typed through its form: each entry given, each cell typed, what else the form
// asks done, and the record saved as the user saves it there (the bar's "Salvar").
FazerREGISTRO rDigitado(QList<QPair<const char*, QString>> Entradas, QList<CelulaDIGITADA> Celulas, QString Chave,
                        std::function<void(QWidget*)> Mais = {},
                        std::function<void(TesteIDAVOLTA&, QWidget*)> Salvar = &TesteIDAVOLTA::salvar) {
  return [=](TesteIDAVOLTA& T, const QStringList& Menu) {
    QWidget* f = T.abrir(Menu);
    if (!f) return QString();
    for (const auto& [nome, texto] : Entradas) por(f, nome, texto);
    for (const CelulaDIGITADA& c : Celulas) celula(f, c.Grade, c.Linha, QString::fromLatin1(c.Campo), c.Texto);
    if (Mais) Mais(f);
    Salvar(T, f);
    T.conferirDIGITADOS(f, Chave);
    T.fechar(f);
    return Chave;
  };
}

// The job title picked from the staff form's list.
void rCargoOPERADOR(QWidget* f) {
  auto* cargo = doFORMULARIO<TDigCOMBO>(f, "dcCARGO");
  ASSERT_TRUE(cargo);
  cargo->CB->setCurrentIndex(cargo->CB->findText(QStringLiteral("OPERADOR")));
}
// A schedule's day of the month, picked from its list.
void rDiaDEZ(QWidget* f) {
  auto* d = doFORMULARIO<TSoftDigListBASE>(f, "sdlbDiaMES1");
  ASSERT_TRUE(d);
  d->rSetConteudo(QStringLiteral("10"));
}

// A record of one row written as an import leaves it.
FazerREGISTRO rImportado(QString Tabela, QVariantMap Valores, QString Chave) {
  return [=](TesteIDAVOLTA&, const QStringList&) {
    rLinhaIMPORTADA(Tabela, Chave.toInt(), Valores);
    return Chave;
  };
}

// A memo column of as many lines as given, joined as the memo grids keep them.
QString rLinhasMEMO(const QString& Prefixo, int Quantas) {
  QStringList r;
  for (int i = 1; i <= Quantas; ++i) r << QStringLiteral("%1%2").arg(Prefixo.left(5)).arg(i);
  return r.join(QString(3, QChar(0x00A0)));
}

// Eight e-mails and eight home pages (the grids show seven), eleven addresses (the grid
// shows nine), the third of them with only its second street, and a photo.
QString rClienteIMPORTADO(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap cliente = rLinhaIMPORTADA("fCliente", 5,
                                              {{"NUM_CLIENTE", 5},
                                               {"RAZ_SOCIAL", "ANA EVENTOS"},
                                               {"RESTRICAO", "N"},
                                               {"NUM_TABELA", 1},
                                               {"EMAIL", rLinhasMEMO("ANA@EVENTOS", 8)},
                                               {"HOMEPAGE", rLinhasMEMO("WWW.ANA", 8)}});
  const QString ruas[] = {"RUA A, 10", "RUA B, 20", "", "RUA C, 30"};
  for (int i = 0; i < 11; ++i) {
    QVariantMap v{{"NUM_CLIENTE", 5}, {"RUA", i < 4 ? ruas[i] : QStringLiteral("RUA %1").arg(i)}};
    if (i == 2)
      for (const char* c : {"BAIRRO", "CIDADE", "ESTADO", "CEP"}) v.insert(QString::fromLatin1(c), QStringLiteral(""));
    rLinhaIMPORTADA("fEndFisc", 100 + i, v, cliente);
  }
  return QStringLiteral("5");
}

QString rFornecedorIMPORTADO(TesteIDAVOLTA&, const QStringList&) {
  rLinhaIMPORTADA("fFornec", 6,
                  {{"NUM_FORNECEDOR", 6},
                   {"RAZ_SOCIAL", "SOM TOTAL"},
                   {"RESTRICAO", "N"},
                   {"EMAIL", rLinhasMEMO("SOM@TOTAL", 7)},
                   {"HOMEPAGE", rLinhasMEMO("WWW.SOM", 6)}});
  return QStringLiteral("6");
}

// Seven e-mails (five shown), 23 contacts (21 shown; the second with only columns the grid
// does not show), 101 clients (99 shown).
QString rAgenciaIMPORTADA(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap agencia = rLinhaIMPORTADA(
      "fAgencia", 3,
      {{"NUM_AGENCIA", 3}, {"NOME_DA_AGENCIA", "AGENCIA SOL"}, {"EMAIL", rLinhasMEMO("SOL@AGENCIA", 7)}});
  for (int i = 0; i < 23; ++i) {
    QVariantMap v{{"NUM_AGENCIA", 3}, {"NOME", QStringLiteral("CONTATO %1").arg(i)}};
    if (i == 1)
      for (const char* c : {"NOME", "CARGO", "EMAIL"}) v.insert(QString::fromLatin1(c), QStringLiteral(""));
    rLinhaIMPORTADA("fAgenciaCONTATO", 200 + i, v, agencia);
  }
  for (int i = 0; i < 101; ++i)
    rLinhaIMPORTADA("fAgenciaCLI", 300 + i,
                    {{"NUM_AGENCIA", 3}, {"NUM_CLIENTE", 7}, {"RAZ_SOCIAL", QStringLiteral("CLIENTE %1").arg(i)}},
                    agencia);
  return QStringLiteral("3");
}

QString rPessoaIMPORTADA(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap pessoa = rLinhaIMPORTADA("fPessoas", 6,
                                             {{"NUM_FUNCIONARIO", 6},
                                              {"NOME", "PEDRO SOM"},
                                              {"CARGO", "OPERADOR"},
                                              {"SEXO", "M"},
                                              {"EMAIL", rLinhasMEMO("PEDRO@SOM", 6)},
                                              {"HOMEPAGE", rLinhasMEMO("WWW.PEDRO", 6)}});
  rLinhaIMPORTADA("fEquipe", 6,
                  {{"NUM_FUNCIONARIO", 6},
                   {"NOME_DO_FUNCIONARIO", "PEDRO SOM"},
                   {"FONE", pessoa.value(QStringLiteral("FONE"))},
                   {"CELULAR", pessoa.value(QStringLiteral("CELULAR"))}});
  return QStringLiteral("6");
}

QString rEmpresaIMPORTADA(TesteIDAVOLTA&, const QStringList&) {
  rLinhaIMPORTADA("fEmpresa", 2,
                  {{"NUM_EMPRESA", 2},
                   {"RAZ_SOCIAL", "FILIAL NORTE"},
                   {"MODELOPEDIDO", "2"},
                   {"EMAIL", rLinhasMEMO("NORTE@FESTAS", 8)},
                   {"HOMEPAGE", rLinhasMEMO("WWW.NORTE", 5)},
                   {"SENHAMASTER", rUTILhashSENHA(QStringLiteral("Mestra#1"), false)}});
  return QStringLiteral("2");
}

// A quantity of 2,5; its kit (halves of items), suppliers, 53 serial numbers (51 shown;
// the second with no number nor repair date), outside stock, price and photo rows.
QString rProdutoIMPORTADO(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap produto = rLinhaIMPORTADA("fProduto", 10,
                                              {{"NUM_PRODUTO", 10},
                                               {"GRUPO", "G1"},
                                               {"CODIGO", "K1"},
                                               {"DESCRICAO", "KIT SOM"},
                                               {"QUANTIDADE", 2.5},
                                               {"PRECO", 80.5},
                                               {"MINIMO", 60.5},
                                               {"VERIFICARESTOQUE", "S"}});
  for (int i = 0; i < 3; ++i)
    rLinhaIMPORTADA("fItensPR", 400 + i,
                    {{"NUM_PRODUTO", 10}, {"GRUPO", "G1"}, {"CODIGO", i == 2 ? "C2" : "C1"}, {"QUANTIDADE", 0.5}},
                    produto);
  for (int i = 0; i < 3; ++i)
    rLinhaIMPORTADA("fFornePR", 500 + i,
                    {{"NUM_FORNECEDOR", 3 + i % 2}, {"RAZ_SOCIAL", i % 2 ? "ECO AUDIO" : "LOCA SOM"}}, produto);
  for (int i = 0; i < 53; ++i)
    rLinhaIMPORTADA("fNumSERIE", 600 + i,
                    i == 1 ? QVariantMap{{"NUM_SERIE", ""}, {"NOCONCERTO", QVariant()}}
                           : QVariantMap{{"NUM_SERIE", QStringLiteral("SN-%1").arg(i)}},
                    produto);
  rLinhaIMPORTADA("fEstoqueEXTERNO", 700, {{"NUM_CLIENTE", 7}, {"RAZ_SOCIAL", "FESTAS LTDA"}, {"QUANTIDADE", 1.5}},
                  produto);
  rLinhaIMPORTADA("fPrecoPR", 710, {}, produto);
  rLinhaIMPORTADA("fFotoPR", 720, {}, produto);
  return QStringLiteral("10");
}

// The rights of options this installation's menu does not have (another installation's
// menu on the same database) besides those it has.
QString rUsuarioIMPORTADO(TesteIDAVOLTA&, const QStringList&) {
  rLinhaIMPORTADA("fSenha", 9,
                  {{"NUM_FUNCIONARIO", 9},
                   {"NOME", "JOAO TECNICO"},
                   {"USUARIO", "JOAO"},
                   {"SENHA", rUTILhashSENHA(QStringLiteral("Segredo7"), true)},
                   {"CONFIRMASENHA", QString()}});
  const char* menus[] = {"CADASTROSCLIENTES", "CADASTROSFORNECEDORES", "CADASTROSNOTAS FISCAIS", "VENDASBALCÃO",
                         "RELATÓRIOSESTOQUE MINIMO"};
  int n = 800;
  for (const char* m : menus)
    rLinhaIMPORTADA("fISenha", n++,
                    {{"USUARIO", "JOAO"},
                     {"MENU", QString::fromUtf8(m)},
                     {"CADASTRO", "S"},
                     {"ALTERACAO", "S"},
                     {"PESQUISA", "S"},
                     {"EXCLUSAO", "N"}});
  return QStringLiteral("9");
}

// Two style rows only, 23 ceremony rows (21 shown).
QString rMusicaIMPORTADA(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap programa =
      rLinhaIMPORTADA("fMUSICAs", 300, {{"PEDIDO", "300"}, {"NUM_CLIENTE", 7}, {"RAZ_SOCIAL", "FESTAS LTDA"}});
  rLinhaIMPORTADA("fEstiloMUSICAL", 301, {{"ESTILOMUSICAL", "ROCK"}, {"MUSICA", "ANOS 80"}}, programa);
  rLinhaIMPORTADA("fEstiloMUSICAL", 302, {{"ESTILOMUSICAL", "SAMBA"}, {"MUSICA", "PAGODE"}}, programa);
  for (int i = 0; i < 23; ++i) {
    rLinhaIMPORTADA("fCerimonia1", 310 + i, {}, programa);
    rLinhaIMPORTADA("fCerimonia2", 340 + i, {}, programa);
  }
  return QStringLiteral("300");
}

// An order's instalment with 100 sub-receipts (98 shown), each with the columns the grid
// does not show (received mark, bank, emission, days, document type).
QString rReceberIMPORTADO(TesteIDAVOLTA&, const QStringList&) {
  rLinhaIMPORTADA("fPedi", 77, {{"PEDIDO", 77}, {"NUM_CLIENTE", 7}, {"RAZ_SOCIAL", "FESTAS LTDA"}});
  const QVariantMap receber = rLinhaIMPORTADA("fReceber", 20,
                                              {{"NUM_RECEITA", 20},
                                               {"PEDIDO", 77},
                                               {"PARCELA", "77-1"},
                                               {"ITEM", 1},
                                               {"NOTA", 0},
                                               {"NUM_CLIENTE", 7},
                                               {"RAZ_SOCIAL", "FESTAS LTDA"},
                                               {"VALOR", 1000.0}});
  for (int i = 0; i < 100; ++i)
    rLinhaIMPORTADA("fSubRECEBER", 900 + i,
                    {{"PEDIDO", 77},
                     {"PARCELA", "77-1"},
                     {"ITEM", 1},
                     {"NOTA", 0},
                     {"NUM_RECEITA", 20},
                     {"NUM_CLIENTE", 7},
                     {"RAZ_SOCIAL", "FESTAS LTDA"},
                     {"RECEBIDO", "S"},
                     {"VALOR", 10.0}},
                    receber);
  return QStringLiteral("20");
}

// Payable 30 of supplier 3, 1000,00, as an older installation's import leaves it.
QVariantMap rPagar30IMPORTADO() {
  return rLinhaIMPORTADA("fPagar", 30,
                         {{"NUM_DESPESA", 30},
                          {"PEDIDO", "0"},
                          {"NUM_FORNECEDOR", 3},
                          {"RAZ_SOCIAL", "LOCA SOM"},
                          {"TIPO_DOCUMENTO", "A"},
                          {"VALOR", 1000.0}});
}

// 100 sub-payments (98 shown), the third with only its paid mark, bank and cheque number.
QString rPagarIMPORTADO(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap pagar = rPagar30IMPORTADO();
  for (int i = 0; i < 100; ++i) {
    QVariantMap v{{"NUM_DESPESA", 30},        {"PEDIDO", 0}, {"NUM_FORNECEDOR", 3},
                  {"RAZ_SOCIAL", "LOCA SOM"}, {"PAGO", "S"}, {"VALOR", 10.0 + i}};
    if (i == 2) {
      for (const char* c : {"CHEQUE", "OBSERVACAO"}) v.insert(QString::fromLatin1(c), QStringLiteral(""));
      for (const char* c : {"VALOR", "VENCIMENTO", "PAGAMENTO"}) v.insert(QString::fromLatin1(c), QVariant());
    }
    rLinhaIMPORTADA("fSubPAGAR", 1000 + i, v, pagar);
  }
  return QStringLiteral("30");
}

// A schedule whose rows were all settled.
FazerREGISTRO rProgramacaoIMPORTADA(QString Tabela, QString Gerada) {
  return [Tabela, Gerada](TesteIDAVOLTA&, const QStringList&) {
    rLinhaIMPORTADA(Tabela, 40,
                    {{"NUM_PROGRAMACAO", 40},
                     {"RAZ_SOCIAL", "ALUGUEL DO GALPAO"},
                     {"GRUPO", "G1"},
                     {"DIAMES1", "10"},
                     {"DIAMES2", ""},
                     {"DIASEMANA", ""},
                     {"QTDMESES", 2}});
    for (int m = 0; m < 3; ++m)
      rLinhaIMPORTADA(Gerada, 41 + m,
                      {{"NUM_PROGRAMACAO", 40},
                       {"PEDIDO", 0},
                       {"RAZ_SOCIAL", "ALUGUEL DO GALPAO"},
                       {"VENCIMENTO", QDate(2018, 3 + m, 10)}});
    return QStringLiteral("40");
  };
}

// ---------------------------------------------------------------------------
// Quotes and orders.

// The header of a quote or an order on screen: client 7, emission, the event's days.
void rCabecalhoDOCUMENTO(QWidget* f, const char* Numero, const QString& Valor) {
  por(f, Numero, Valor);
  // The client's number typed and left with Enter: the register names the client.
  auto* cliente = doFORMULARIO<TDigBASE>(f, "sdNUM_CLIENTE");
  ASSERT_TRUE(cliente);
  cliente->ME->setFocus();
  cliente->ME->rSet(QStringLiteral("7"));
  tecla(cliente->ME, Qt::Key_Return, QStringLiteral("\r"));
  rAnotarENTRADA(cliente->ME, QStringLiteral("7"), QStringLiteral("sdNUM_CLIENTE"));
  por(f, "ddEmissao", "01/03/18");
  auto* periodo = doFORMULARIO<TDigPERIODO>(f, "dpPeriodoEVENTO");
  auto* entrega = doFORMULARIO<TDigHORAdata>(f, "ddhENTREGA");
  auto* retorno = doFORMULARIO<TDigHORAdata>(f, "ddhRETORNO");
  ASSERT_TRUE(periodo && entrega && retorno);
  for (const auto& [me, texto, nome] :
       {std::tuple{periodo->meDataINI, "10/03/18", "dpPeriodoEVENTO"},
        std::tuple{periodo->meDataFIM, "12/03/18", "dpPeriodoEVENTO"},
        std::tuple{entrega->meDATA, "10/03/18", "ddhENTREGA"}, std::tuple{retorno->meDATA, "12/03/18", "ddhRETORNO"}}) {
    me->rSet(QString::fromLatin1(texto));
    rAnotarENTRADA(me, QString::fromLatin1(texto), QString::fromLatin1(nome));
  }
}
// An item row as the user leaves it: group, code, quantity (and days and price where the
// grid has them).
void rItemDOCUMENTO(QWidget* f, int Linha, const QString& Codigo, const QString& Quantidade, const QString& Preco) {
  TSG* sg = gradeDE(f, "difPRODUTOs");
  ASSERT_TRUE(sg);
  rDigitarITEM(sg, Linha, "G1", Codigo, Quantidade, Preco);
  QList<std::pair<const char*, QString>> celulas{{"GRUPO", "G1"}, {"CODIGO", Codigo}, {"QUANTIDADE", Quantidade}};
  if (sg->rNumCOL("PRECO") >= 0) celulas += {{"DIARIAs", "1"}, {"PRECO", Preco}};
  for (const auto& [campo, texto] : celulas)
    rAnotarCELULA(sg, QString::fromLatin1(campo), texto, QStringLiteral("difPRODUTOs"));
}
// A supplier on the item's supplier grid, as a click on the item shows it.
void rFornecedorDOitem(QWidget* f, int Linha, int Fornecedor, const QString& Nome, const QString& Quantidade) {
  auto* itens = doFORMULARIO<TDigITENsFORNECEDOR>(f, "difPRODUTOs");
  ASSERT_TRUE(itens);
  TSG* sg = itens->SG;
  sg->setFocus();
  sg->rSelecionar(sg->rNumCOL("QUANTIDADE"), sg->RowINI + Linha);
  itens->rGetSetFORNECEDOR();
  TSG* sub = itens->sgFornePR;
  int r = sub->RowINI;
  while (r < sub->RowFIM && !sub->rGetCELL(r, "NUM_Fornecedor").trimmed().isEmpty()) ++r;
  for (const auto& [campo, texto] : {std::pair<const char*, QString>{"NUM_Fornecedor", QString::number(Fornecedor)},
                                     {"RAZ_SOCIAL", Nome},
                                     {"Quantidade", Quantidade}}) {
    sub->rSetCELL(r, QString::fromLatin1(campo), texto);
    rAnotarCELULA(sub, QString::fromLatin1(campo), texto, QStringLiteral("sgFornePR"));
  }
  sg->rSelecionar(sg->rNumCOL("QUANTIDADE"), sg->RowINI + (Linha == 0 ? 1 : 0));
  itens->rGetSetFORNECEDOR();
}

const QStringList kGERENCIA{"Cadastros", "Gerencia de pedidos"};
const QStringList kOPERACIONAL{"Cadastros", "Gerencia operacional"};
const QStringList kORCAMENTOs{"Cadastros", "Orçamentos"};

// An order typed in one of the order forms: 1 × 10,00 and 2 × 5,00, a supplier for the
// first item.
FazerREGISTRO rPedidoPELOformulario(QStringList Menu) {
  return [Menu](TesteIDAVOLTA& T, const QStringList&) {
    QWidget* f = T.abrir(Menu);
    if (!f) return QString();
    rCabecalhoDOCUMENTO(f, "dPEDIDO", "57");
    rItemDOCUMENTO(f, 0, "C1", "1", "10,00");
    rItemDOCUMENTO(f, 1, "C2", "2", "5,00");
    rFornecedorDOitem(f, 0, 3, "LOCA SOM", "1");
    T.salvar(f);
    T.conferirDIGITADOS(f, QStringLiteral("57"));
    T.fechar(f);
    return QStringLiteral("57");
  };
}

// A quote typed (2 × 10,00 and 4 × 5,00, two instalments, an address) with the supplier
// rows an order copied into it (price and total), approved: the order it became.
QString rPedidoPELAaprovacao(TesteIDAVOLTA& T, const QStringList&) {
  QWidget* f = T.abrir(kORCAMENTOs);
  if (!f) return {};
  rCabecalhoDOCUMENTO(f, "dOrcamento", "120");
  rItemDOCUMENTO(f, 0, "C1", "2", "10,00");
  rItemDOCUMENTO(f, 1, "C2", "4", "5,00");
  celula(f, "dsgEndFISCAL", 0, "RUA", "RUA DA FESTA, 1");
  T.salvar(f);
  T.conferirDIGITADOS(f, QStringLiteral("120"));
  for (const auto& [n, nome, codigo, preco] :
       {std::tuple{3, "LOCA SOM", "C1", 1.5}, std::tuple{4, "ECO AUDIO", "C2", 2.0}})
    TesteIDAVOLTA::sql(
        "INSERT INTO FFORNEPRORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, "
        "CODIGO, QUANTIDADE, PRECO, TOTAL_DO_ITEM) VALUES (?, '120', ?, ?, 'G1', ?, 1, ?, ?)",
        {QStringLiteral("FPO%1").arg(n), n, QString::fromLatin1(nome), QString::fromLatin1(codigo), preco, preco});
  T.carregar(f, QStringLiteral("120"));
  auto* aprovar = f->findChild<QPushButton*>(QStringLiteral("sbAprovarORCAMENTO"));
  if (!aprovar) return {};
  aprovar->click();
  T.ticks(3);
  T.fechar(f);
  const QString pedido = TesteIDAVOLTA::linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  EXPECT_FALSE(pedido.isEmpty() || pedido == u"0") << "the quote was not approved";
  return pedido;
}

QString rOrcamentoPELOformulario(TesteIDAVOLTA& T, const QStringList& Menu) {
  QWidget* f = T.abrir(Menu);
  if (!f) return {};
  rCabecalhoDOCUMENTO(f, "dOrcamento", "120");
  rItemDOCUMENTO(f, 0, "C1", "2", "10,00");
  rItemDOCUMENTO(f, 1, "C2", "4", "5,00");
  celula(f, "dsgEndFISCAL", 0, "RUA", "RUA DA FESTA, 1");
  T.salvar(f);
  T.conferirDIGITADOS(f, QStringLiteral("120"));
  T.fechar(f);
  return QStringLiteral("120");
}

// The header values an import leaves on a quote or an order.
QVariantMap rCabecalhoIMPORTADO(const char* Campo, const QVariant& Numero) {
  return {{Campo, Numero},
          {"NUM_CLIENTE", 7},
          {"RAZ_SOCIAL", "FESTAS LTDA"},
          {"CGC_CPF", "11.222.333/0001-44"},
          {"FILIAL", "0001"},
          {"NUM_AGENCIA", 0},
          {"NOME_DA_AGENCIA", ""},
          {"EMISSAO", QDate(2018, 3, 1)},
          {"DATAINI", QDate(2018, 3, 10)},
          {"DATAFIM", QDate(2018, 3, 12)},
          {"ENTREGA", QDate(2018, 3, 10)},
          {"RETORNO", QDate(2018, 3, 12)},
          {"APARTIRDE", QDate(2018, 3, 1)},
          {"USUARIO", "ANA"},
          {"RETORNOU", "N"},
          {"GEROU_OUTRO_DOC", "N"},
          {"SELECAOMUSICAL", "N"},
          {"DIGITARVALORES", "S"},
          {"NUM_VENDEDOR", 0},
          {"VENDEDOR", ""},
          {"GERENCIA", ""},
          {"COMISSAOEXTRA", ""},
          {"DESCONTO", 0.0},
          {"DESCONTOP", 0.0},
          {"ACRESCIMO", 0.0},
          {"ACRESCIMOP", 0.0},
          {"OUTRAS_DESPESAS", 0.0},
          {"ALIQ_ISS", 0.0},
          {"TOTAL_DO_ISS", 0.0}};
}

// An item row an import leaves: the product, a fraction of it, its price and totals.
QVariantMap rItemIMPORTADO(const char* Campo, const QVariant& Numero, const char* Codigo, double Quantidade,
                           double Preco) {
  return {{Campo, Numero},
          {"NUM_CLIENTE", 7},
          {"RAZ_SOCIAL", "FESTAS LTDA"},
          {"GRUPO", "G1"},
          {"CODIGO", Codigo},
          {"DESCRICAO", QString::fromLatin1(Codigo) == u"C1" ? "CAIXA" : "MESA"},
          {"QUANTIDADE", Quantidade},
          {"DIARIAS", 1},
          {"PRECO", Preco},
          {"DESCONTOP", 0.0},
          {"VALOR_SEM_DESCONTO", Quantidade * Preco},
          {"TOTAL_DO_ITEM", Quantidade * Preco},
          {"ENTREGA", QDate(2018, 3, 10)},
          {"RETORNO", QDate(2018, 3, 12)},
          {"EMISSAO", QDate(2018, 3, 1)},
          {"RETORNOU", "N"},
          {"AGRUPAR_ITENS", ""}};
}

// An order as an import leaves it: 101 items (99 shown; one with its shown cells empty),
// fractions, supplier rows with price and total (one of 0,5), three drivers (two shown),
// 23 operators and crews (21 shown), two addresses (one shown), its instalments (received,
// or not yet) with sub-receipts and its paid payables.
FazerREGISTRO rPedidoIMPORTADO(int Itens, bool Recebidas = true) {
  return [Itens, Recebidas](TesteIDAVOLTA&, const QStringList&) {
    QVariantMap cabecalho = rCabecalhoIMPORTADO("PEDIDO", 77);
    cabecalho.insert(QStringLiteral("ORCAMENTO"), QStringLiteral("0"));
    // The total of every item, those past the grid too: 1,5 + (Itens - 2) × 1 at 2,50.
    const double total = (1.5 + Itens - 2) * 2.5;
    cabecalho.insert(QStringLiteral("VALOR_TOTAL"), total);
    cabecalho.insert(QStringLiteral("TOTAL_DA_NOTA"), QString::number(total, 'f', 2).replace(u'.', u','));
    cabecalho.insert(QStringLiteral("QTD_PAGAMENTOS"), 2);
    for (const char* c : {"CUSTOALIMENTACAO", "CUSTOMONTADORES", "CUSTOTRANSPORTE", "CUSTOEXTRA"})
      cabecalho.insert(QString::fromLatin1(c), 0.0);
    const QVariantMap pedido = rLinhaIMPORTADA("fPedi", 77, cabecalho);
    for (int i = 0; i < Itens; ++i) {
      QVariantMap v = rItemIMPORTADO("PEDIDO", "77", i % 2 ? "C2" : "C1", i == 0 ? 1.5 : 1, 2.5);
      if (i == 3)
        for (const char* c : {"GRUPO", "CODIGO", "DESCRICAO", "LOCAL_DO_EQUIPAMENTO", "AGRUPAR_ITENS"})
          v.insert(QString::fromLatin1(c), QStringLiteral(""));
      if (i == 3)
        for (const char* c : {"QUANTIDADE", "DIARIAS", "PRECO", "DESCONTOP", "VALOR_SEM_DESCONTO", "TOTAL_DO_ITEM"})
          v.insert(QString::fromLatin1(c), QVariant());
      rLinhaIMPORTADA("fIPedi", 1100 + i, v, pedido);
    }
    // Supplier rows with price and total, one of 0,5; their payables paid.
    for (const auto& [n, nome, codigo, quantidade, preco] :
         {std::tuple{3, "LOCA SOM", "C1", 0.5, 1.5}, std::tuple{4, "ECO AUDIO", "C2", 1.0, 2.0}}) {
      const QVariantMap fornecedor =
          rLinhaIMPORTADA("fFornePRped", 1300 + n,
                          {{"NUM_FORNECEDOR", n},
                           {"RAZ_SOCIAL", nome},
                           {"GRUPO", "G1"},
                           {"CODIGO", codigo},
                           {"DESCRICAO", QString::fromLatin1(codigo) == u"C1" ? "CAIXA" : "MESA"},
                           {"QUANTIDADE", quantidade},
                           {"PRECO", preco},
                           {"TOTAL_DO_ITEM", quantidade * preco},
                           {"VENCIMENTO", QDate(2018, 3, 12)}},
                          pedido);
      rLinhaIMPORTADA(
          "fPagar", 2000 + n,
          {{"TIPO_DOCUMENTO", "P"}, {"PAGO", "S"}, {"PAGAMENTO", QDate(2018, 3, 20)}, {"VALOR", quantidade * preco}},
          fornecedor);
    }
    for (int i = 0; i < 3; ++i) rLinhaIMPORTADA("fMotoristaPEDI", 1400 + i, {}, pedido);
    for (int i = 0; i < 23; ++i) {
      rLinhaIMPORTADA("fOperadorPEDI", 1500 + i, {}, pedido);
      rLinhaIMPORTADA("fEquipeMONTAped", 1600 + i, {}, pedido);
      rLinhaIMPORTADA("fEquipeDESMONTAped", 1700 + i, {}, pedido);
    }
    for (int i = 0; i < 2; ++i) rLinhaIMPORTADA("fEndPEDIDO", 1800 + i, {{"ESTADO", "PR"}}, pedido);
    for (int i = 1; i <= 2; ++i) {
      const QVariantMap parcela =
          rLinhaIMPORTADA("fReceber", 1900 + i,
                          {{"PEDIDO", 77},
                           {"PARCELA", QStringLiteral("77-%1").arg(i)},
                           {"ITEM", i},
                           {"NOTA", 0},
                           {"NUM_CLIENTE", 7},
                           {"RAZ_SOCIAL", "FESTAS LTDA"},
                           {"DIAS", 30 * i},
                           {"VENCIMENTO", QDate(2018, 3, 1).addDays(30 * i)},
                           {"VALOR", i == 1 ? std::floor(total * 50) / 100 : total - std::floor(total * 50) / 100},
                           {"TAXAS", 0.0},
                           {"PERDATAXAS", 0.0},
                           {"PRAZO_DE_PAGAMENTO", "30, 60"},
                           {"FORMA_DE_PAGAMENTO", "DEPOSITO"},
                           {"TOTAL_DA_NOTA", total},
                           {"RECEBIMENTO", Recebidas ? QVariant(QDate(2018, 3, 20)) : QVariant()}},
                          pedido);
      rLinhaIMPORTADA("fSubRECEBER", 1950 + i,
                      {{"PEDIDO", 77},
                       {"PARCELA", QStringLiteral("77-%1").arg(i)},
                       {"ITEM", i},
                       {"NOTA", 0},
                       {"NUM_CLIENTE", 7},
                       {"RECEBIDO", "S"},
                       {"VALOR", 50.0}},
                      parcela);
    }
    // Its music programme, which the order form shows on a page of its own.
    const QVariantMap programa =
        rLinhaIMPORTADA("fMUSICAs", 2100, {{"PEDIDO", "77"}, {"NUM_CLIENTE", 7}, {"RAZ_SOCIAL", "FESTAS LTDA"}});
    rLinhaIMPORTADA("fEstiloMUSICAL", 2101, {{"ESTILOMUSICAL", "ROCK"}, {"MUSICA", "ANOS 80"}}, programa);
    rLinhaIMPORTADA("fCerimonia1", 2102, {}, programa);
    // The payables of its operators, open, as the installation made them.
    PedidoPAGAR p;
    p.PEDIDO = QStringLiteral("77");
    p.NUM_CLIENTE = QStringLiteral("7");
    p.RAZ_SOCIAL = QStringLiteral("FESTAS LTDA");
    p.EMISSAO = QStringLiteral("01/03/2018");
    p.ENTREGA = QStringLiteral("10/03/2018");
    p.RETORNO = QStringLiteral("12/03/2018");
    p.CUSTOs = QStringList(4, QString());
    EXPECT_TRUE(rGerarPAGARpedido(p));
    return QStringLiteral("77");
  };
}

// A quote as an import leaves it: 101 items, supplier rows copied from an order,
// instalments, addresses.
FazerREGISTRO rOrcamentoIMPORTADO(int Itens) {
  return [Itens](TesteIDAVOLTA&, const QStringList&) {
    QVariantMap cabecalho = rCabecalhoIMPORTADO("ORCAMENTO", "120");
    cabecalho.insert(QStringLiteral("PEDIDO"), 0);
    cabecalho.insert(QStringLiteral("NEGADO"), QStringLiteral("N"));
    // Instalments the form splits from the total (not typed).
    cabecalho.insert(QStringLiteral("DIGITARVALORES"), QStringLiteral("N"));
    // The total of every item, those past the grid too: 1,5 + (Itens - 1) × 1 at 2,50.
    const double total = (1.5 + Itens - 1) * 2.5;
    cabecalho.insert(QStringLiteral("VALOR_TOTAL"), total);
    cabecalho.insert(QStringLiteral("TOTAL_DA_NOTA"), QString::number(total, 'f', 2).replace(u'.', u','));
    cabecalho.insert(QStringLiteral("QTD_PAGAMENTOS"), 2);
    const QVariantMap orcamento = rLinhaIMPORTADA("fOrca", 120, cabecalho);
    for (int i = 0; i < Itens; ++i)
      rLinhaIMPORTADA("fIOrca", 1100 + i,
                      rItemIMPORTADO("ORCAMENTO", "120", i % 2 ? "C2" : "C1", i == 0 ? 1.5 : 1, 2.5), orcamento);
    for (int n : {3, 4})
      rLinhaIMPORTADA("fFornePRorca", 1300 + n,
                      {{"ORCAMENTO", "120"},
                       {"NUM_FORNECEDOR", n},
                       {"GRUPO", "G1"},
                       {"CODIGO", n == 3 ? "C1" : "C2"},
                       {"QUANTIDADE", 0.5}},
                      orcamento);
    // Two instalments as the form splits the total: the odd cent on the last.
    for (int i = 1; i <= 2; ++i)
      rLinhaIMPORTADA("fOrcaREC", 1900 + i,
                      {{"ORCAMENTO", "120"},
                       {"DIAS", 30 * i},
                       {"VENCIMENTO", QDate(2018, 3, 1).addDays(30 * i)},
                       {"VALOR", i == 1 ? std::floor(total * 50) / 100 : total - std::floor(total * 50) / 100},
                       {"TAXAS", 0.0},
                       {"PERDATAXAS", 0.0},
                       {"PRAZO_DE_PAGAMENTO", "30, 60"},
                       {"FORMA_DE_PAGAMENTO", "DEPOSITO"}},
                      orcamento);
    for (int i = 0; i < 2; ++i) rLinhaIMPORTADA("fEndORCA", 1800 + i, {{"ESTADO", "PR"}}, orcamento);
    return QStringLiteral("120");
  };
}

// ---------------------------------------------------------------------------
// The differences a save is meant to make, each with its reason.

// An order's payables not yet paid are made again from its supplier rows, operators and
// costs at every save: deleted and written again, the same content under a new record
// number (a cost row under a new universal key).
const DiferencaPREVISTA kPagarDOpedido{QStringLiteral("FPAGAR"),
                                       {},
                                       QStringLiteral("an order's open payables are written again at every save"),
                                       true,
                                       [](const LinhaBANCO& l) { return rValorDA(l, "PAGO") != u"S"; }};
// An order a quote's approval made has no payables until its first save makes them.
const DiferencaPREVISTA kPagarDOpedidoAPROVADO{
    QStringLiteral("FPAGAR"),
    {},
    QStringLiteral("an order's open payables are written at every save, the first time for an approved quote"),
    true,
    [](const LinhaBANCO& l) { return rValorDA(l, "PAGO") != u"S"; },
    {},
    true};
// The supplier rows a quote's approval copied keep the quote's universal key; the order's
// first save gives them the order's (the rows of a document's grids stand under its key),
// and the payables it makes complete their description from the product register and
// their due date with the dismantling date.
const DiferencaPREVISTA kFornecedoresDAaprovacao{
    QStringLiteral("FFORNEPRPED"),
    {QStringLiteral("DESCRICAO"), QStringLiteral("VENCIMENTO")},
    QStringLiteral("an approved quote's supplier rows take the order's universal key and the product's description"),
    true,
    {},
    {},
    false,
    true};
// The order's own fields go into the rows of its grids: its instalments carry its final
// total and the user who saved it last.
const DiferencaPREVISTA kParcelasDOpedido{
    QStringLiteral("FRECEBER"),
    {QStringLiteral("TOTAL_DA_NOTA"), QStringLiteral("USUARIO")},
    QStringLiteral("an order's instalments carry the order's final total and the user who saved it"),
    false,
    [](const LinhaBANCO& l) { return !rValorDA(l, "PEDIDO").isEmpty(); }};
// A schedule's open rows are generated again from the schedule at every save.
DiferencaPREVISTA rGeradasDAprogramacao(const char* Tabela) {
  return {QString::fromLatin1(Tabela),
          {},
          QStringLiteral("a schedule's open rows are generated again at every save"),
          true,
          [](const LinhaBANCO& l) { return rValorDA(l, "NUM_PROGRAMACAO") == u"40"; }};
}
// The rights "Aplicar" writes replace the user's rows: the same rights under new keys.
const DiferencaPREVISTA kDireitosREESCRITOS{
    QStringLiteral("FISENHA"), {}, QStringLiteral("\"Aplicar\" writes the user's rights again"), true};
// The password's confirmation is never kept.
const DiferencaPREVISTA kConfirmacaoSENHA{QStringLiteral("FSENHA"),
                                          {QStringLiteral("CONFIRMASENHA")},
                                          QStringLiteral("the password's confirmation is never stored")};

// What every save does: an empty value is written as the data layer writes every empty
// value, a text as one blank and a number as 0 (so a column an older program left NULL,
// or a text of blanks, zeros and the marks of an empty mask, holds one blank or 0).
bool rTextoVAZIOemBRANCO(const QString& Antes, const QString& Depois) {
  static const QRegularExpression vazio(QStringLiteral("^'[ 0/.,:]*'$"));
  return (Antes == kNULO || vazio.match(Antes).hasMatch()) && Depois == u"' '";
}
bool rNumeroVAZIOemZERO(const QString& Antes, const QString& Depois) {
  return Antes == kNULO && (Depois == u"0" || Depois == u"'0'");
}
const QList<DiferencaPREVISTA>& rPrevistasEMtodos() {
  static const QList<DiferencaPREVISTA> r{
      {QStringLiteral("*"), {}, QStringLiteral("an empty text is stored as one blank"), false, {}, rTextoVAZIOemBRANCO},
      {QStringLiteral("*"), {}, QStringLiteral("an empty number is stored as 0"), false, {}, rNumeroVAZIOemZERO}};
  return r;
}

// Payable 30 of supplier 3 typed with two sub-payments.
FazerREGISTRO rPagarDIGITADO() {
  return rDigitado({{"dNUM_DESPESA", "30"},
                    {"sdNUM_Fornecedor", "3"},
                    {"sdRaz_Social", "LOCA SOM"},
                    {"dValor", "200,00"},
                    {"dDESCRICAO", "SUBLOCACAO"}},
                   {{"dsgPARCELAs", 0, "VALOR", "100,00"},
                    {"dsgPARCELAs", 0, "VENCIMENTO", "10/03/2018"},
                    {"dsgPARCELAs", 1, "VALOR", "100,00"},
                    {"dsgPARCELAs", 1, "VENCIMENTO", "10/04/2018"}},
                   "30");
}

// The table of cases: each form that loads a record by its key and saves it, with each
// way its stored record is made.
const QList<CasoIDAVOLTA>& rCasos() {
  const QStringList grupos{"Util", "Cadastros", "Grupos"}, motoristas{"Util", "Cadastros", "Motoristas"},
      equipes{"Util", "Cadastros", "Mão de obra externa"}, clientes{"Cadastros", "CLIENTES"},
      fornecedores{"Cadastros", "Fornecedores"}, agencias{"Util", "Cadastros", "Agencias"},
      pessoal{"Util", "Cadastros", "Pessoal / equipe"}, empresa{"Util", "Cadastros", "DADOs da sua empresa"},
      produtos{"Cadastros", "Produtos"}, usuarios{"Util", "Senhas", "Cadastrar SENHAs / USUARIO"},
      musicas{"Cadastros", "MUSICAs"}, receber{"Cadastros", "Contas a RECEBER", "Contas a RECEBER"},
      pagar{"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
      custo{"Cadastros", "Contas a PAGAR", "Custo de manutenção dos EQUIPAMENTOS"},
      programacaoRECEBER{"Cadastros", "Contas a RECEBER", "Programação de contas a RECEBER"},
      programacaoPAGAR{"Cadastros", "Contas a PAGAR", "Programação de contas a PAGAR"};
  const FazerREGISTRO programacao = rDigitado({{"dNUM_Programacao", "40"},
                                               {"dRaz_Social", "ALUGUEL DO GALPAO"},
                                               {"dVALOR", "900,00"},
                                               {"sdGRUPO", "G1"},
                                               {"dQtdMESEs", "2"}},
                                              {}, "40", rDiaDEZ);
  static const QList<CasoIDAVOLTA> casos{
      {"Grupos",
       grupos,
       "Digitado",
       rDigitado({{"dNUM_GRUPO", "4"}, {"dGRUPO", "SOM"}, {"dNOME_DO_GRUPO", "EQUIPAMENTOS DE SOM"}}, {}, "4"),
       {}},
      {"Grupos", grupos, "Importado", rImportado("fGrupo", {{"NUM_GRUPO", 4}, {"GRUPO", "SOM"}}, "4"), {}},
      {"Motoristas",
       motoristas,
       "Digitado",
       rDigitado({{"dNUM_MOTORISTA", "3"}, {"dNOME_DO_MOTORISTA", "JOAO"}}, {}, "3"),
       {}},
      {"Motoristas", motoristas, "Importado", rImportado("fMotorista", {{"NUM_MOTORISTA", 3}}, "3"), {}},
      {"MaoDeObraExterna",
       equipes,
       "Digitado",
       rDigitado({{"dNUM_FUNCIONARIO", "12"}, {"dNOME_DO_FUNCIONARIO", "SOM TERCEIRO"}, {"dValor", "150,00"}}, {},
                 "12"),
       {}},
      {"MaoDeObraExterna",
       equipes,
       "Importado",
       rImportado("fEquipe", {{"NUM_FUNCIONARIO", 12}, {"TIPO_DOCUMENTO", "E"}}, "12"),
       {}},
      // Two addresses and two e-mails.
      {"Clientes",
       clientes,
       "Digitado",
       rDigitado({{"dNUM_Cliente", "5"}, {"dRaz_Social", "ANA EVENTOS"}, {"dFONE", "41 3333-4444"}},
                 {{"dsgEMAIL", 0, "Email", "ana@eventos.com"},
                  {"dsgEMAIL", 1, "Email", "financeiro@eventos.com"},
                  {"dsgENDERECO", 0, "RUA", "RUA A, 10"},
                  {"dsgENDERECO", 0, "CIDADE", "CURITIBA"},
                  {"dsgENDERECO", 1, "RUA", "RUA B, 20"}},
                 "5"),
       {}},
      {"Clientes", clientes, "Importado", rClienteIMPORTADO, {}},
      {"Fornecedores",
       fornecedores,
       "Digitado",
       rDigitado({{"dNUM_Fornecedor", "6"}, {"dRaz_Social", "SOM TOTAL"}, {"dCGC_CPF", "22.333.444/0001-55"}},
                 {{"dsgEMAIL", 0, "EMail", "som@total.com"}}, "6"),
       {}},
      {"Fornecedores", fornecedores, "Importado", rFornecedorIMPORTADO, {}},
      // A bank line, two contacts, a client and an e-mail.
      {"Agencias",
       agencias,
       "Digitado",
       rDigitado({{"dNUM_AGENCIA", "3"}, {"dNOME_DA_AGENCIA", "AGENCIA SOL"}},
                 {{"dsgBANCO", 0, "NUM_BANCO", "341"},
                  {"dsgBANCO", 0, "NOME_DO_BANCO", "ITAU"},
                  {"dsgCONTATOs", 0, "NOME", "MARIA"},
                  {"dsgCONTATOs", 1, "NOME", "JOSE"},
                  {"dimCLIENTEs", 0, "NUM_Cliente", "7"},
                  {"dimCLIENTEs", 0, "RAZ_SOCIAL", "FESTAS LTDA"},
                  {"dsgEMAIL", 0, "EMail", "sol@agencia.com"}},
                 "3"),
       {}},
      {"Agencias", agencias, "Importado", rAgenciaIMPORTADA, {}},
      // An operator, with his bank and salary lines.
      {"Pessoal",
       pessoal,
       "Digitado",
       rDigitado({{"dNUM_FUNCIONARIO", "6"},
                  {"dNOME", "PEDRO SOM"},
                  {"dDATA_DE_NASCIMENTO", "10/05/80"},
                  {"dCPF", "123.456.789-00"},
                  {"dRG", "12.345.678-9"},
                  {"dFONE", "41 3333-5555"}},
                 {{"dsgBANCO", 0, "NUM_BANCO", "341"},
                  {"dsgSALARIO", 0, "SALARIO", "1500,00"},
                  {"dsgEMAIL", 0, "Email", "pedro@som.com"}},
                 "6", rCargoOPERADOR),
       {}},
      {"Pessoal", pessoal, "Importado", rPessoaIMPORTADA, {}},
      {"Empresa",
       empresa,
       "Digitado",
       rDigitado({{"dNUM_EMPRESA", "2"}, {"dRaz_Social", "FILIAL NORTE"}, {"dCIDADE", "CURITIBA"}},
                 {{"dsgEMAIL", 0, "Email", "norte@festas.com"}}, "2"),
       {}},
      {"Empresa", empresa, "Importado", rEmpresaIMPORTADA, {}},
      // A kit of two boxes, a supplier with his price, a serial number.
      {"Produtos",
       produtos,
       "Digitado",
       rDigitado({{"dNUM_PRODUTO", "10"},
                  {"dCODIGO", "K1"},
                  {"sdGRUPO", "G1"},
                  {"dDESCRICAO", "KIT SOM"},
                  {"dQUANTIDADE", "4"},
                  {"dPRECO", "80,00"}},
                 {{"dsgbITENs", 0, "GRUPO", "G1"},
                  {"dsgbITENs", 0, "CODIGO", "C1"},
                  {"dsgbITENs", 0, "QUANTIDADE", "2"},
                  {"dsgbFORNECEDOR", 0, "NUM_Fornecedor", "3"},
                  {"dsgbFORNECEDOR", 0, "RAZ_SOCIAL", "LOCA SOM"},
                  {"dsgbFORNECEDOR", 0, "PRECO", "12,00"},
                  {"dsgCONSERTO", 0, "NUM_SERIE", "SN-001"}},
                 "10"),
       {}},
      {"Produtos", produtos, "Importado", rProdutoIMPORTADO, {}},
      // A user of a person of the register, given every right the panel offers.
      {"Usuarios",
       usuarios,
       "Digitado",
       rDigitado({{"dNUM_FUNCIONARIO", "9"},
                  {"dNOME", "JOAO TECNICO"},
                  {"dUsuario", "JOAO"},
                  {"dSENHA", "Segredo7"},
                  {"dConfirmaSENHA", "Segredo7"}},
                 {}, "9", {}, &TesteIDAVOLTA::aplicarDIREITOS),
       {kDireitosREESCRITOS, kConfirmacaoSENHA},
       &TesteIDAVOLTA::aplicarDIREITOS},
      {"Usuarios",
       usuarios,
       "Importado",
       rUsuarioIMPORTADO,
       {kDireitosREESCRITOS, kConfirmacaoSENHA},
       &TesteIDAVOLTA::aplicarDIREITOS},
      // A programme for order 300: a ceremony moment and a style's song.
      {"Musicas",
       musicas,
       "Digitado",
       rDigitado({{"dPEDIDO", "300"}, {"sdRaz_SOCIAL", "FESTAS LTDA"}, {"dTEMA", "BODAS"}},
                 {{"dsgEstiloMUSICAL", 0, "MUSICA", "ROCK ANOS 80"},
                  {"dsgCERIMONIAL1", 0, "MOMENTO", "ENTRADA"},
                  {"dsgCERIMONIAL1", 0, "MUSICA", "AVE MARIA"}},
                 "300"),
       {}},
      {"Musicas", musicas, "Importado", rMusicaIMPORTADA, {}},
      {"ContasAReceber",
       receber,
       "Digitado",
       rDigitado({{"dNUM_RECEITA", "20"},
                  {"sdNUM_Cliente", "7"},
                  {"sdRaz_Social", "FESTAS LTDA"},
                  {"dValor", "150,00"},
                  {"dDESCRICAO", "ALUGUEL DE PALCO"}},
                 {}, "20"),
       {}},
      {"ContasAReceber", receber, "Importado", rReceberIMPORTADO, {}},
      // Two sub-payments.
      {"ContasAPagar", pagar, "Digitado", rPagarDIGITADO(), {}},
      {"ContasAPagar", pagar, "Importado", rPagarIMPORTADO, {}},
      {"CustoDeManutencao",
       custo,
       "Digitado",
       rDigitado({{"dNUM_DESPESA", "31"}, {"sdGRUPO", "G1"}, {"sdCODIGO", "C1"}, {"dValor", "45,00"}}, {}, "31"),
       {}},
      {"CustoDeManutencao",
       custo,
       "Importado",
       rImportado("fPagar",
                  {{"NUM_DESPESA", 31}, {"GRUPO", "G1"}, {"CODIGO", "C1"}, {"TIPO_DOCUMENTO", "M"}, {"PEDIDO", "0"}},
                  "31"),
       {}},
      // Paid on day 10 of the next two months.
      {"ProgramacaoAReceber", programacaoRECEBER, "Digitado", programacao, {rGeradasDAprogramacao("FRECEBER")}},
      {"ProgramacaoAReceber",
       programacaoRECEBER,
       "Importado",
       rProgramacaoIMPORTADA("fProgREC", "fReceber"),
       {rGeradasDAprogramacao("FRECEBER")}},
      {"ProgramacaoAPagar", programacaoPAGAR, "Digitado", programacao, {rGeradasDAprogramacao("FPAGAR")}},
      {"ProgramacaoAPagar",
       programacaoPAGAR,
       "Importado",
       rProgramacaoIMPORTADA("fProgPAG", "fPagar"),
       {rGeradasDAprogramacao("FPAGAR")}},
      {"Orcamentos", kORCAMENTOs, "Digitado", rOrcamentoPELOformulario, {}},
      {"Orcamentos", kORCAMENTOs, "Importado", rOrcamentoIMPORTADO(101), {}},
      {"Orcamentos", kORCAMENTOs, "ImportadoComOsItensNaGrade", rOrcamentoIMPORTADO(20), {}},
      {"GerenciaDePedidos",
       kGERENCIA,
       "Digitado",
       rPedidoPELOformulario(kGERENCIA),
       {kPagarDOpedido, kParcelasDOpedido}},
      {"GerenciaDePedidos",
       kGERENCIA,
       "DigitadoNaGerenciaOperacional",
       rPedidoPELOformulario(kOPERACIONAL),
       {kPagarDOpedido, kParcelasDOpedido}},
      {"GerenciaDePedidos",
       kGERENCIA,
       "PelaAprovacao",
       rPedidoPELAaprovacao,
       {kPagarDOpedidoAPROVADO, kParcelasDOpedido, kFornecedoresDAaprovacao}},
      {"GerenciaDePedidos", kGERENCIA, "Importado", rPedidoIMPORTADO(101), {kPagarDOpedido, kParcelasDOpedido}},
      {"GerenciaDePedidos",
       kGERENCIA,
       "ImportadoComOsItensNaGrade",
       rPedidoIMPORTADO(20),
       {kPagarDOpedido, kParcelasDOpedido}},
      {"GerenciaOperacional", kOPERACIONAL, "Digitado", rPedidoPELOformulario(kOPERACIONAL), {kPagarDOpedido}},
      {"GerenciaOperacional",
       kOPERACIONAL,
       "DigitadoNaGerenciaDePedidos",
       rPedidoPELOformulario(kGERENCIA),
       {kPagarDOpedido}},
      {"GerenciaOperacional",
       kOPERACIONAL,
       "PelaAprovacao",
       rPedidoPELAaprovacao,
       {kPagarDOpedidoAPROVADO, kFornecedoresDAaprovacao}},
      {"GerenciaOperacional", kOPERACIONAL, "Importado", rPedidoIMPORTADO(101), {kPagarDOpedido}},
      {"GerenciaOperacional", kOPERACIONAL, "ImportadoComOsItensNaGrade", rPedidoIMPORTADO(20), {kPagarDOpedido}},
  };
  return casos;
}

// ---------------------------------------------------------------------------
// Edits: what the user does to a loaded record through the form's own widgets (a click, a
// button, keys), each followed by a save, and what it is meant to change: what it touched
// and what depends on it, each named with its reason.

struct AcaoIDAVOLTA {
  const char* Nome;
  QStringList Menu;  // the form it is done in
  std::function<void(TesteIDAVOLTA&, QWidget*)> Fazer;
  QList<DiferencaPREVISTA> Previstas;
  // What it must have changed.
  std::function<void()> Conferir = {};
  // The step that stores the edit, where it is not the bar's "Salvar" (a quote's
  // approval).
  std::function<void(TesteIDAVOLTA&, QWidget*)> Salvar = {};
};

struct EdicaoIDAVOLTA {
  const char* Nome;  // the record
  QStringList Menu;  // the form it is typed in
  FazerREGISTRO Fazer;
  QList<AcaoIDAVOLTA> Acoes;
};

std::ostream& operator<<(std::ostream& o, const EdicaoIDAVOLTA& c) { return o << c.Nome; }

// The control on the page its form shows, the form active: where a click reaches it.
void rMostrarNAtela(QWidget* Form, QWidget* Controle) {
  for (QWidget* w = Controle; w && w != Form; w = w->parentWidget())
    if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
      if (abas->indexOf(w) >= 0) abas->setCurrentWidget(w);
  Form->show();
  Form->activateWindow();
  QApplication::setActiveWindow(Form);
  QCoreApplication::processEvents();
}
TDigITENsFORNECEDOR* rItensDO(QWidget* F) {
  auto* i = doFORMULARIO<TDigITENsFORNECEDOR>(F, "difPRODUTOs");
  if (i) rMostrarNAtela(F, i);
  return i;
}
// A cell of a form's grid typed over by keys, the grid shown.
void rDigitarNAgrade(QWidget* F, TSG* Grade, int Linha, const char* Campo, const QString& Texto) {
  rMostrarNAtela(F, Grade);
  rDigitarCELULA(Grade, Linha, QString::fromLatin1(Campo), Texto);
}
// The row clicked, then a button of its grid.
void rClicarNAlinha(QWidget* F, TSG* Grade, int Linha, const char* Campo, QToolButton* Botao) {
  rMostrarNAtela(F, Grade);
  rClicarCELULA(Grade, Linha, QString::fromLatin1(Campo));
  ASSERT_TRUE(Botao && Botao->isVisible());
  QTest::mouseClick(Botao, Qt::LeftButton);
  QCoreApplication::processEvents();
}
// An item's quantity typed over in the order form's item grid.
std::function<void(TesteIDAVOLTA&, QWidget*)> rQuantidadeDOitem(int Linha, const char* Quantidade) {
  return [=](TesteIDAVOLTA&, QWidget* f) {
    TDigITENsFORNECEDOR* i = rItensDO(f);
    ASSERT_TRUE(i);
    rDigitarNAgrade(f, i->SG, Linha, "QUANTIDADE", QString::fromLatin1(Quantidade));
  };
}

// Which rows a named difference applies to: those whose column holds the value (before or
// after the edit).
std::function<bool(const LinhaBANCO&)> rCom(const char* Coluna, const char* Valor) {
  return [=](const LinhaBANCO& l) { return rValorDA(l, Coluna) == QLatin1String(Valor); };
}
DiferencaPREVISTA rMudam(const char* Tabela, QStringList Colunas, const char* Motivo,
                         std::function<bool(const LinhaBANCO&)> Onde = {}) {
  return {QString::fromLatin1(Tabela), Colunas, QString::fromLatin1(Motivo), false, Onde};
}
DiferencaPREVISTA rApagadas(const char* Tabela, const char* Motivo, std::function<bool(const LinhaBANCO&)> Onde) {
  DiferencaPREVISTA d{QString::fromLatin1(Tabela), {}, QString::fromLatin1(Motivo), false, Onde};
  d.Apagadas = true;
  return d;
}
DiferencaPREVISTA rNovas(const char* Tabela, const char* Motivo, std::function<bool(const LinhaBANCO&)> Onde) {
  DiferencaPREVISTA d{QString::fromLatin1(Tabela), {}, QString::fromLatin1(Motivo), false, Onde};
  d.Novas = true;
  return d;
}
// An item's quantity changed (or the item removed), and what follows from it on the order.
QList<DiferencaPREVISTA> rTotaisDOpedido(QList<DiferencaPREVISTA> Mais) {
  return Mais + QList<DiferencaPREVISTA>{
                    rMudam("FPEDI", {"VALOR_TOTAL", "TOTAL_DOS_PRODUTOS", "TOTAL_DA_NOTA", "TOTAL_DO_ISS"},
                           "the order's total is that of its items, with its grand total"),
                    rMudam("FRECEBER", {"VALOR", "PERDATAXAS", "TOTAL_DA_NOTA"},
                           "the instalments are split again over the order's new total"),
                    kPagarDOpedido, kParcelasDOpedido};
}
QList<DiferencaPREVISTA> rQuantidadeMUDA(std::function<bool(const LinhaBANCO&)> Onde) {
  return {rMudam("FIPEDI", {"QUANTIDADE", "VALOR_SEM_DESCONTO", "TOTAL_DO_ITEM"},
                 "the quantity typed, and the item's value and final value from its price", Onde),
          {QStringLiteral("FIPEDI"),
           {QStringLiteral("DESCRICAO")},
           QStringLiteral("Enter in the row fills from the product the description it lacked"),
           false,
           Onde,
           [](const QString& Antes, const QString& Depois) {
             return (Antes == kNULO || Antes.trimmed() == u"' '") && Depois != kNULO;
           }}};
}

// Order 58 typed in "Gerencia de pedidos": C1 1 x 10,00 supplied by 3, C2 2 x 5,00
// supplied by 4, paid at once.
QString rPedidoDOISfornecedores(TesteIDAVOLTA& T, const QStringList& Menu) {
  QWidget* f = T.abrir(Menu);
  if (!f) return {};
  rCabecalhoDOCUMENTO(f, "dPEDIDO", "58");
  rItemDOCUMENTO(f, 0, "C1", "1", "10,00");
  rItemDOCUMENTO(f, 1, "C2", "2", "5,00");
  rFornecedorDOitem(f, 0, 3, "LOCA SOM", "1");
  rFornecedorDOitem(f, 1, 4, "ECO AUDIO", "1");
  T.salvar(f);
  T.conferirDIGITADOS(f, QStringLiteral("58"));
  T.fechar(f);
  return QStringLiteral("58");
}

// The payable typed with two sub-payments (the round trip's record), then the rows of its
// grid with buttons: a cell typed over, a row typed into the next empty one, a row cleared
// with its button, the rows moved down one.
AcaoIDAVOLTA rAcaoSUBpagamento(const char* Nome, std::function<void(TSG*, TDigSGbotoes*)> Fazer,
                               QList<DiferencaPREVISTA> Previstas, std::function<void()> Conferir) {
  return {Nome,
          {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
          [Fazer](TesteIDAVOLTA&, QWidget* f) {
            auto* g = doFORMULARIO<TDigSGbotoes>(f, "dsgPARCELAs");
            ASSERT_TRUE(g);
            rMostrarNAtela(f, g);
            Fazer(g->SG, g);
          },
          Previstas,
          Conferir};
}
QStringList rSubPAGAMENTOs() {
  return TesteIDAVOLTA::linhas(
      "SELECT CAST(VALOR AS NUMERIC(12,2)), VENCIMENTO, CHEQUE FROM FSUBPAGAR WHERE NUM_DESPESA = 30 ORDER BY "
      "VENCIMENTO");
}

// Order 58 (rPedidoDOISfornecedores), its supplier 3 owed 3,00, whose payable the user
// then worked on in "CONTAS  a  PAGAR": 1,00 paid, 2,00 open and a note; the save there
// gave it its number.
QString rPedidoCOMcontaTRABALHADA(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString pedido = rPedidoDOISfornecedores(T, Menu);
  if (pedido.isEmpty()) return {};
  // The suppliers' price set to 3,00 and the order saved with it: each payable owes 3,00.
  TesteIDAVOLTA::sql("UPDATE FFORNEPRPED SET PRECO = 3, TOTAL_DO_ITEM = 3 WHERE PEDIDO = '58'");
  {
    QWidget* f = T.abrir(Menu);
    T.carregar(f, pedido);
    T.salvar(f);
    T.fechar(f);
  }
  const QStringList conta = TesteIDAVOLTA::linhas(
      "SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO = 'P' AND "
      "NUM_FORNECEDOR = 3");
  if (conta.size() != 1) {
    ADD_FAILURE() << "order 58 has " << conta.size() << " payables of supplier 3";
    return {};
  }
  QWidget* f = T.abrir({"Cadastros", "Contas a PAGAR", "Contas a PAGAR"});
  TEpcaBARRA* b = TesteIDAVOLTA::barraDE(f);
  auto* g = doFORMULARIO<TDigSGbotoes>(f, "dsgPARCELAs");
  auto* nota = doFORMULARIO<TDigBASE>(f, "dOBSERVACAO");
  if (!b || !g || !nota) {
    ADD_FAILURE() << "no payables form";
    return {};
  }
  // Picked in the search list, which loads it into the bar.
  if (!b->rTABELAsTOcontrols(conta[0].section(u'|', 0, 0), conta[0].section(u'|', 1, 1))) {
    ADD_FAILURE() << "the payable did not load";
    return {};
  }
  rMostrarNAtela(f, g);
  rDigitarCELULA(g->SG, 0, QStringLiteral("VALOR"), "1,00");
  rDigitarCELULA(g->SG, 0, QStringLiteral("VENCIMENTO"), "12/03/2018");
  rDigitarCELULA(g->SG, 0, QStringLiteral("Pagamento"), "15/03/2018");
  rDigitarCELULA(g->SG, 1, QStringLiteral("VALOR"), "2,00");
  rDigitarCELULA(g->SG, 1, QStringLiteral("VENCIMENTO"), "12/04/2018");
  nota->ME->rSet(QStringLiteral("PAGO EM PARTE"));
  T.salvar(f);
  T.fechar(f);
  if (TesteIDAVOLTA::linhas("SELECT COUNT(*) FROM FPAGAR P JOIN FSUBPAGAR S ON S.NUM_DESPESA = P.NUM_DESPESA WHERE "
                            "P.PEDIDO = '58' AND P.NUM_DESPESA > 0") != QStringList{"2"}) {
    ADD_FAILURE() << "the payable was not numbered with its two sub-payments";
    return {};
  }
  return pedido;
}
// A payable of order 58 (the one the select finds) loaded in "CONTAS  a  PAGAR" as the
// search list loads it, an entry typed over, saved there.
void rContaEDITADA(TesteIDAVOLTA& T, const QString& Select, const char* Controle, const QString& Texto) {
  const QStringList conta = TesteIDAVOLTA::linhas(Select);
  ASSERT_EQ(conta.size(), 1) << Select.toStdString();
  QWidget* f = T.abrir({"Cadastros", "Contas a PAGAR", "Contas a PAGAR"});
  TEpcaBARRA* b = TesteIDAVOLTA::barraDE(f);
  auto* entrada = doFORMULARIO<TDigBASE>(f, Controle);
  ASSERT_TRUE(b && entrada && entrada->ME);
  ASSERT_TRUE(b->rTABELAsTOcontrols(conta[0].section(u'|', 0, 0), conta[0].section(u'|', 1, 1)));
  entrada->ME->rSet(Texto);
  T.salvar(f);
  T.fechar(f);
}
// Order 58 (rPedidoDOISfornecedores) with its food cost 50,00 and operator 9 (fee 100,00),
// saved in the form.
QString rPedidoCOMcustoEoperador(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString pedido = rPedidoDOISfornecedores(T, Menu);
  if (pedido.isEmpty()) return {};
  TesteIDAVOLTA::sql("UPDATE FPEDI SET CUSTOALIMENTACAO = 50 WHERE PEDIDO = 58");
  TesteIDAVOLTA::sql(
      "INSERT INTO FOPERADORPEDI (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO, "
      "VALOR) SELECT IDENTIFICADORUNIVERSAL, '58', 9, 'JOAO TECNICO', 100 FROM FPEDI WHERE PEDIDO = 58");
  QWidget* f = T.abrir(Menu);
  T.carregar(f, pedido);
  T.salvar(f);
  T.fechar(f);
  return pedido;
}
// That order (rPedidoCOMcustoEoperador); then in "CONTAS  a  PAGAR" the cost's payable given a
// note and the fee's payable its payee's name corrected, each saved there (and numbered).
QString rPedidoCOMcustoANOTADO(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString pedido = rPedidoCOMcustoEoperador(T, Menu);
  if (pedido.isEmpty()) return {};
  rContaEDITADA(T,
                "SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO = 'C' "
                "AND VALOR = 50",
                "dOBSERVACAO", QStringLiteral("CUSTO ALIMENTAÇÃO PAGO NA ENTREGA"));
  rContaEDITADA(T,
                "SELECT IDENTIFICADORUNIVERSAL, NUMREGISTRO FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO = 'O'",
                "sdRaz_Social", QStringLiteral("JOÃO TÉCNICO DA SILVA"));
  if (TesteIDAVOLTA::linhas("SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '58' AND NUM_DESPESA > 0 AND TIPO_DOCUMENTO "
                            "IN ('C', 'O')") != QStringList{"2"}) {
    ADD_FAILURE() << "the cost and the fee were not numbered in \"CONTAS  a  PAGAR\"";
    return {};
  }
  return pedido;
}
// A value typed into a payables list, as the user does: the list's window active, the
// typing opened where the list needs it ("D"), the cell of the row whose Chave column shows
// Valor typed over, Enter.
void rDigitarNAlistaDEcontas(TEpcaGRID* Lista, const char* Chave, const QString& Valor, const char* Coluna,
                             const QString& Texto) {
  ASSERT_TRUE(Lista);
  rMostrarNAtela(Lista->window(), Lista);
  Lista->rRefreshATUALIZAR();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Lista->window()));
  if (Lista->sbDigitar && Lista->sbDigitar->isVisibleTo(Lista) && !Lista->DBG->rEditando())
    QTest::mouseClick(Lista->sbDigitar, Qt::LeftButton);
  TDBG* g = Lista->DBG;
  const int linha = rLinhaDAlista(g, QString::fromLatin1(Chave), Valor);
  ASSERT_GE(linha, 0) << Valor.toStdString();
  ASSERT_TRUE(g->model()->flags(g->model()->index(linha, g->rNumCOL(QString::fromLatin1(Coluna)))) & Qt::ItemIsEditable)
      << Coluna;
  rDigitarNAlista(g, linha, QString::fromLatin1(Coluna), Texto);
}
// That order (rPedidoCOMcustoEoperador); then, no number given, the cost's payable given a note in
// "Marcar PAGAMENTOS", and the fee's payable its payee corrected and a value typed in the
// search list of "CONTAS  a  PAGAR".
QString rPedidoCOMcontasDIGITADAS(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString pedido = rPedidoCOMcustoEoperador(T, Menu);
  if (pedido.isEmpty()) return {};
  QWidget* m = T.abrir({"Cadastros", "Contas a PAGAR", "Marcar PAGAMENTOS"}, true);
  rDigitarNAlistaDEcontas(doFORMULARIO<TEpcaGRID>(m, "egPAGAR"), "OBSERVACAO", QStringLiteral("CUSTO ALIMENTAÇÃO"),
                          "OBSERVACAO", QStringLiteral("PAGO NA ENTREGA"));
  T.fechar(m);
  QWidget* c = T.abrir({"Cadastros", "Contas a PAGAR", "Contas a PAGAR"});
  auto* lista = doFORMULARIO<TEpcaGRID>(c, "egPESQUISA");
  rDigitarNAlistaDEcontas(lista, "RAZ_SOCIAL", QStringLiteral("JOAO TECNICO"), "RAZ_SOCIAL",
                          QStringLiteral("JOAO DA SILVA"));
  rDigitarNAlistaDEcontas(lista, "RAZ_SOCIAL", QStringLiteral("JOAO DA SILVA"), "VALOR", QStringLiteral("90"));
  T.fechar(c);
  if (::testing::Test::HasFailure()) return {};
  if (TesteIDAVOLTA::linhas("SELECT TIPO_DOCUMENTO, CAST(VALOR AS NUMERIC(12,2)), OBSERVACAO, RAZ_SOCIAL, "
                            "COALESCE(NUM_DESPESA, 0) FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO IN ('C', "
                            "'O') AND VALOR > 0 ORDER BY 1") !=
      QStringList{"C|50|PAGO NA ENTREGA|FESTAS LTDA|0", "O|90||JOAO DA SILVA|0"}) {
    ADD_FAILURE() << "the lists did not store what was typed";
    return {};
  }
  return pedido;
}
// The cost and the fee are each owed once, as the user typed them.
void rContasDIGITADASmantidas() {
  EXPECT_EQ(
      TesteIDAVOLTA::linhas("SELECT TIPO_DOCUMENTO, CAST(VALOR AS NUMERIC(12,2)), OBSERVACAO, RAZ_SOCIAL FROM "
                            "FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO IN ('C', 'O') AND VALOR > 0 ORDER BY 1"),
      (QStringList{"C|50|PAGO NA ENTREGA|FESTAS LTDA", "O|90||JOAO DA SILVA"}));
  EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT TIPO_DOCUMENTO, COUNT(*) FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO "
                                  "IN ('C', 'O') GROUP BY TIPO_DOCUMENTO"),
            (QStringList{"C|4", "O|1"}));
}
// The cost and the fee are each owed once, as the user left them.
void rCustoANOTADOmantido() {
  EXPECT_EQ(
      TesteIDAVOLTA::linhas("SELECT TIPO_DOCUMENTO, CAST(VALOR AS NUMERIC(12,2)), OBSERVACAO, RAZ_SOCIAL FROM "
                            "FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO IN ('C', 'O') AND VALOR > 0 ORDER BY 1"),
      (QStringList{"C|50|CUSTO ALIMENTAÇÃO PAGO NA ENTREGA|FESTAS LTDA", "O|100||JOÃO TÉCNICO DA SILVA"}));
  EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT TIPO_DOCUMENTO, COUNT(*) FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO "
                                  "IN ('C', 'O') GROUP BY TIPO_DOCUMENTO"),
            (QStringList{"C|4", "O|1"}));
}
// The payable worked on is the same record after the order's save, as the user left it,
// its sub-payments under its number; supplier 3's item is still owed once.
void rContaTRABALHADAmantida() {
  EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CAST(P.VALOR AS NUMERIC(12,2)), P.OBSERVACAO, P.NUM_FORNECEDOR, "
                                  "CAST(S.VALOR AS NUMERIC(12,2)), S.PAGAMENTO FROM FPAGAR P JOIN FSUBPAGAR S ON "
                                  "S.NUM_DESPESA = P.NUM_DESPESA WHERE P.PEDIDO = '58' ORDER BY S.VALOR"),
            (QStringList{"3|PAGO EM PARTE|3|1|2018-03-15", "3|PAGO EM PARTE|3|2|"}));
  EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '58' AND NUM_FORNECEDOR = 3"),
            QStringList{"1"});
  EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT COUNT(*) FROM FSUBPAGAR S WHERE NOT EXISTS (SELECT 1 FROM FPAGAR P WHERE "
                                  "P.NUM_DESPESA = S.NUM_DESPESA)"),
            QStringList{"0"});
}
// The order's open payables nobody numbered are made again at every save.
const DiferencaPREVISTA kPagarNAOnumeradoDOpedido{
    QStringLiteral("FPAGAR"),
    {},
    QStringLiteral("an order's open payables not worked on are written again at every save"),
    true,
    [](const LinhaBANCO& l) { return rValorDA(l, "PAGO") != u"S" && rUTILstrToINT(rValorDA(l, "NUM_DESPESA")) == 0; }};

// Payable 30 with 97 sub-payments, due one a day from 01/01/2018: every row of its grid
// but the last.
QString rPagarQUASEcheio(TesteIDAVOLTA&, const QStringList&) {
  const QVariantMap pagar = rPagar30IMPORTADO();
  for (int i = 0; i < 97; ++i)
    rLinhaIMPORTADA("fSubPAGAR", 1000 + i,
                    {{"NUM_DESPESA", 30},
                     {"PEDIDO", 0},
                     {"NUM_FORNECEDOR", 3},
                     {"RAZ_SOCIAL", "LOCA SOM"},
                     {"PAGO", "N"},
                     {"VALOR", 10.0},
                     {"VENCIMENTO", QDate(2018, 1, 1).addDays(i)}},
                    pagar);
  return QStringLiteral("30");
}
// The sub-payments' grid of the payable form, shown.
TDigSGbotoes* rSubPAGAMENTOsNAtela(QWidget* F) {
  auto* g = doFORMULARIO<TDigSGbotoes>(F, "dsgPARCELAs");
  if (g) rMostrarNAtela(F, g);
  return g;
}
// Whether a box the user saw since the last clear holds the text (blanks as the notes
// keep them, one for a run).
bool rViuCAIXA(const TesteIDAVOLTA& T, const char* Trecho) {
  return T.usuario.textos().join(u'\n').contains(QString::fromUtf8(Trecho).simplified());
}
// The product typed with a supplier and a serial number, by code K1.
QString rProdutoK1(TesteIDAVOLTA& T, const QStringList& Menu) {
  return rDigitado({{"dNUM_PRODUTO", "10"},
                    {"dCODIGO", "K1"},
                    {"sdGRUPO", "G1"},
                    {"dDESCRICAO", "KIT SOM"},
                    {"dQUANTIDADE", "4"},
                    {"dPRECO", "80,00"}},
                   {{"dsgbFORNECEDOR", 0, "NUM_Fornecedor", "3"},
                    {"dsgbFORNECEDOR", 0, "RAZ_SOCIAL", "LOCA SOM"},
                    {"dsgbFORNECEDOR", 0, "PRECO", "12,00"},
                    {"dsgCONSERTO", 0, "NUM_SERIE", "SN-001"}},
                   "10")(T, Menu);
}
// Quote 120 typed (C1 and C2), with the supplier rows of both as an order's copy leaves
// them.
QString rOrcamentoCOMfornecedores(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rOrcamentoPELOformulario(T, Menu);
  for (const auto& [n, nome, codigo] : {std::tuple{3, "LOCA SOM", "C1"}, std::tuple{4, "ECO AUDIO", "C2"}})
    TesteIDAVOLTA::sql(
        "INSERT INTO FFORNEPRORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_FORNECEDOR, RAZ_SOCIAL, GRUPO, "
        "CODIGO, QUANTIDADE, PRECO, TOTAL_DO_ITEM) VALUES (?, '120', ?, ?, 'G1', ?, 1, 2, 2)",
        {QStringLiteral("FPO%1").arg(n), n, QString::fromLatin1(nome), QString::fromLatin1(codigo)});
  return chave;
}

const QList<EdicaoIDAVOLTA>& rEdicoes() {
  const auto pedido = [](const char* Sql) { return TesteIDAVOLTA::linhas(QString::fromUtf8(Sql)); };
  static const QList<EdicaoIDAVOLTA> edicoes{
      {"GerenciaDePedidos",
       kGERENCIA,
       rPedidoDOISfornecedores,
       {{"QuantidadeNaGerenciaDePedidos", kGERENCIA, rQuantidadeDOitem(1, "3"),
         rTotaisDOpedido(rQuantidadeMUDA(rCom("CODIGO", "C2"))),
         [pedido] {
           EXPECT_EQ(pedido("SELECT CODIGO, QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '58' ORDER BY CODIGO"),
                     (QStringList{"C1|1|10", "C2|3|15"}));
           EXPECT_EQ(pedido("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '58'"), QStringList{"25"});
           EXPECT_EQ(pedido("SELECT VALOR FROM FRECEBER WHERE PEDIDO = '58'"), QStringList{"25"});
         }},
        {"QuantidadeNaGerenciaOperacional", kOPERACIONAL, rQuantidadeDOitem(0, "2"),
         rTotaisDOpedido(rQuantidadeMUDA(rCom("CODIGO", "C1"))),
         [pedido] {
           EXPECT_EQ(pedido("SELECT CODIGO, QUANTIDADE, TOTAL_DO_ITEM FROM FIPEDI WHERE PEDIDO = '58' ORDER BY CODIGO"),
                     (QStringList{"C1|2|20", "C2|3|15"}));
           EXPECT_EQ(pedido("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '58'"), QStringList{"35"});
           EXPECT_EQ(pedido("SELECT VALOR FROM FRECEBER WHERE PEDIDO = '58'"), QStringList{"35"});
         }},
        {"OUnicoFornecedorEsvaziado",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget* f) {
           TDigITENsFORNECEDOR* i = rItensDO(f);
           ASSERT_TRUE(i);
           rClicarCELULA(i->SG, 1, QStringLiteral("QUANTIDADE"));
           TSG* sub = i->sgFornePR;
           ASSERT_EQ(sub->rGetCELL(sub->RowINI, "NUM_Fornecedor").trimmed(), "4");
           for (qint32 c = sub->ColINI; c <= sub->ColFIM; ++c)
             if (sub->AInfoField[c].Vou_Editar) rDigitarCELULA(sub, 0, sub->AInfoField[c].Campo, QString());
         },
         {rApagadas("FFORNEPRPED", "the supplier emptied is removed", rCom("NUM_FORNECEDOR", "4")),
          rApagadas("FPAGAR", "the open payable of the supplier removed goes with him",
                    [](const LinhaBANCO& l) {
                      return rValorDA(l, "TIPO_DOCUMENTO") == u"P" && rValorDA(l, "NUM_FORNECEDOR") == u"4";
                    }),
          kPagarDOpedido, kParcelasDOpedido},
         [pedido] {
           EXPECT_EQ(pedido("SELECT CODIGO, NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '58'"), QStringList{"C1|3"});
           EXPECT_EQ(pedido("SELECT NUM_FORNECEDOR FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO = 'P'"),
                     QStringList{"3"});
         }},
        {"ItemComFornecedorRemovido", kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget* f) {
           TDigITENsFORNECEDOR* i = rItensDO(f);
           ASSERT_TRUE(i);
           rClicarNAlinha(f, i->SG, 0, "CODIGO", i->sbClear->isVisible() ? i->sbClear : i->sbClear2);
         },
         rTotaisDOpedido({rApagadas("FIPEDI", "the item removed", rCom("CODIGO", "C1")),
                          rApagadas("FFORNEPRPED", "the removed item's supplier rows go with it", rCom("CODIGO", "C1")),
                          rApagadas("FPAGAR", "the open payables of the removed item's suppliers go with them",
                                    [](const LinhaBANCO& l) {
                                      return rValorDA(l, "TIPO_DOCUMENTO") == u"P" && rValorDA(l, "CODIGO") == u"C1";
                                    })}),
         [pedido] {
           EXPECT_EQ(pedido("SELECT CODIGO FROM FIPEDI WHERE PEDIDO = '58'"), QStringList{"C2"});
           EXPECT_EQ(pedido("SELECT COUNT(*) FROM FFORNEPRPED WHERE PEDIDO = '58'"), QStringList{"0"});
           EXPECT_EQ(pedido("SELECT COUNT(*) FROM FPAGAR WHERE PEDIDO = '58' AND TIPO_DOCUMENTO = 'P'"),
                     QStringList{"0"});
           EXPECT_EQ(pedido("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '58'"), QStringList{"15"});
           EXPECT_EQ(pedido("SELECT VALOR FROM FRECEBER WHERE PEDIDO = '58'"), QStringList{"15"});
         }}}},
      // 101 items (two the grid cannot show), two instalments not yet received: the items
      // past the grid count in the total.
      {"GerenciaDePedidosImportado",
       kGERENCIA,
       rPedidoIMPORTADO(101, false),
       {{"QuantidadeNaGerenciaOperacional", kOPERACIONAL, rQuantidadeDOitem(1, "3"),
         rTotaisDOpedido(rQuantidadeMUDA([](const LinhaBANCO& l) { return rValorDA(l, "QUANTIDADE") == u"3"; })),
         [pedido] {
           EXPECT_EQ(pedido("SELECT SUM(TOTAL_DO_ITEM), COUNT(*) FROM FIPEDI WHERE PEDIDO = '77'"),
                     QStringList{"256.25|101"});
           EXPECT_EQ(pedido("SELECT VALOR_TOTAL, TOTAL_DA_NOTA FROM FPEDI WHERE PEDIDO = '77'"),
                     QStringList{"256.25|256,25"});
           EXPECT_EQ(pedido("SELECT VALOR FROM FRECEBER WHERE PEDIDO = 77 ORDER BY PARCELA"),
                     (QStringList{"128.12", "128.13"}));
         }},
        // There the instalments' values are the user's: he types them to the new total.
        {"QuantidadeNaGerenciaDePedidos", kGERENCIA,
         [](TesteIDAVOLTA& T, QWidget* f) {
           rQuantidadeDOitem(1, "4")(T, f);
           TSG* parcelas = gradeDE(f, "dprRECEBER");
           ASSERT_TRUE(parcelas);
           parcelas->rSetCELL(parcelas->RowINI, "VALOR", "129,37");
           parcelas->rSetCELL(parcelas->RowINI + 1, "VALOR", "129,38");
         },
         rTotaisDOpedido(rQuantidadeMUDA([](const LinhaBANCO& l) { return rValorDA(l, "QUANTIDADE") == u"4"; })),
         [pedido] {
           EXPECT_EQ(pedido("SELECT SUM(TOTAL_DO_ITEM) FROM FIPEDI WHERE PEDIDO = '77'"), QStringList{"258.75"});
           EXPECT_EQ(pedido("SELECT VALOR_TOTAL FROM FPEDI WHERE PEDIDO = '77'"), QStringList{"258.75"});
           EXPECT_EQ(pedido("SELECT VALOR FROM FRECEBER WHERE PEDIDO = 77 ORDER BY PARCELA"),
                     (QStringList{"129.37", "129.38"}));
         }}}},
      {"ContasAPagar",
       {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
       rPagarDIGITADO(),
       {rAcaoSUBpagamento(
            "CelulaAlterada", [](TSG* g, TDigSGbotoes*) { rDigitarCELULA(g, 0, QStringLiteral("CHEQUE"), "123456"); },
            {rMudam("FSUBPAGAR", {"CHEQUE"}, "the cell typed over", rCom("VENCIMENTO", "2018-03-10"))},
            [] {
              EXPECT_EQ(rSubPAGAMENTOs(), (QStringList{"100|2018-03-10|123456", "100|2018-04-10|"}));
            }),
        rAcaoSUBpagamento(
            "LinhaInserida",
            [](TSG* g, TDigSGbotoes*) {
              rDigitarCELULA(g, 2, QStringLiteral("VALOR"), "50,00");
              rDigitarCELULA(g, 2, QStringLiteral("VENCIMENTO"), "10/05/2018");
            },
            {rNovas("FSUBPAGAR", "the row typed", rCom("VENCIMENTO", "2018-05-10"))},
            [] {
              EXPECT_EQ(rSubPAGAMENTOs(), (QStringList{"100|2018-03-10|123456", "100|2018-04-10|", "50|2018-05-10|"}));
            }),
        rAcaoSUBpagamento(
            "LinhaRemovida",
            [](TSG* g, TDigSGbotoes* b) {
              ASSERT_EQ(g->rGetCELL(g->RowINI + 1, "VENCIMENTO").trimmed(), "10/04/2018");
              rClicarNAlinha(g->window(), g, 1, "VALOR", b->sbClear);
            },
            {rApagadas("FSUBPAGAR", "the row cleared", rCom("VENCIMENTO", "2018-04-10"))},
            [] {
              EXPECT_EQ(rSubPAGAMENTOs(), (QStringList{"100|2018-03-10|123456", "50|2018-05-10|"}));
            }),
        // The rows keep their records: nothing is stored differently.
        rAcaoSUBpagamento(
            "LinhasMovidas",
            [](TSG* g, TDigSGbotoes* b) { rClicarNAlinha(g->window(), g, 0, "VALOR", b->sbTudoPRAbaixo); }, {},
            [] {
              EXPECT_EQ(rSubPAGAMENTOs(), (QStringList{"100|2018-03-10|123456", "50|2018-05-10|"}));
            })}},
      // A payable worked on in "CONTAS  a  PAGAR", then its order saved unchanged in either
      // form, then its item removed: the payable stays as the user left it.
      {"GerenciaDePedidosContaTrabalhada",
       kGERENCIA,
       rPedidoCOMcontaTRABALHADA,
       {{"SalvoNaGerenciaDePedidos",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {kPagarNAOnumeradoDOpedido, kParcelasDOpedido},
         rContaTRABALHADAmantida},
        {"SalvoNaGerenciaOperacional",
         kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget*) {},
         {kPagarNAOnumeradoDOpedido},
         rContaTRABALHADAmantida},
        {"ItemRemovidoNaGerenciaOperacional",
         kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget* f) {
           TDigITENsFORNECEDOR* i = rItensDO(f);
           ASSERT_TRUE(i);
           ASSERT_EQ(i->SG->rGetCELL(i->SG->RowINI, "CODIGO").trimmed(), "C1");
           rClicarNAlinha(f, i->SG, 0, "CODIGO", i->sbClear->isVisible() ? i->sbClear : i->sbClear2);
         },
         {rApagadas("FIPEDI", "the item removed", rCom("CODIGO", "C1")),
          rApagadas("FFORNEPRPED", "the removed item's supplier rows go with it", rCom("CODIGO", "C1")),
          rMudam("FPEDI", {"VALOR_TOTAL", "TOTAL_DOS_PRODUTOS", "TOTAL_DA_NOTA", "TOTAL_DO_ISS"},
                 "the order's total is that of its items, with its grand total"),
          rMudam("FRECEBER", {"VALOR", "PERDATAXAS", "TOTAL_DA_NOTA"},
                 "the instalments are split again over the order's new total"),
          kPagarNAOnumeradoDOpedido, kParcelasDOpedido},
         [] {
           rContaTRABALHADAmantida();
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CODIGO FROM FIPEDI WHERE PEDIDO = '58'"), QStringList{"C2"});
         }}}},
      // Supplier 3, whose payable the user worked on, replaced by supplier 4 on the same
      // item (his number typed over 3 in the supplier grid): the worked payable stays as it
      // is and the user hears of it, as when the item is removed; supplier 4's is made.
      {"GerenciaDePedidosFornecedorTrocado",
       kGERENCIA,
       rPedidoCOMcontaTRABALHADA,
       {{"FornecedorTrocadoNaGerenciaOperacional",
         kOPERACIONAL,
         [](TesteIDAVOLTA& T, QWidget* f) {
           TDigITENsFORNECEDOR* i = rItensDO(f);
           ASSERT_TRUE(i);
           ASSERT_EQ(i->SG->rGetCELL(i->SG->RowINI, "CODIGO").trimmed(), "C1");
           rClicarCELULA(i->SG, 0, QStringLiteral("QUANTIDADE"));
           ASSERT_EQ(i->sgFornePR->rGetCELL(i->sgFornePR->RowINI, "NUM_Fornecedor").trimmed(), "3");
           rDigitarNAgrade(f, i->sgFornePR, 0, "NUM_Fornecedor", QStringLiteral("4"));
           T.usuario.pedidos.clear();
         },
         {rMudam("FFORNEPRPED", {"NUM_FORNECEDOR", "RAZ_SOCIAL", "FONE", "CGC_CPF", "FILIAL", "FAX"},
                 "the supplier typed over", rCom("CODIGO", "C1")),
          rNovas("FPAGAR", "the payable of the supplier typed",
                 [](const LinhaBANCO& l) {
                   return rValorDA(l, "TIPO_DOCUMENTO") == u"P" && rValorDA(l, "NUM_FORNECEDOR") == u"4" &&
                          rValorDA(l, "CODIGO") == u"C1";
                 })},
         [] {
           rContaTRABALHADAmantida();
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CODIGO, NUM_FORNECEDOR, PAGO FROM FPAGAR WHERE PEDIDO = '58' AND "
                                           "TIPO_DOCUMENTO = 'P' AND NUM_DESPESA IS NULL ORDER BY CODIGO"),
                     (QStringList{"C1|4|", "C2|4|"}));
         },
         [](TesteIDAVOLTA& T, QWidget* f) {
           T.salvar(f);
           EXPECT_TRUE(rViuCAIXA(T,
                                 "FORNECEDORES  REMOVIDOS  DO  PEDIDO  FICAM  COMO  ESTÃO ..\nFORNECEDOR  3 ( LOCA "
                                 "SOM )  ITEM  G1 / C1  VALOR  3,00  DESPESA  Nº"));
         }}}},
      // A cost's payable given a note and an operator's fee its payee corrected in "CONTAS
      // a  PAGAR", then the order saved unchanged in either form: each is still owed once.
      {"GerenciaDePedidosCustoAnotado",
       kGERENCIA,
       rPedidoCOMcustoANOTADO,
       {{"SalvoNaGerenciaDePedidos",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {kParcelasDOpedido},
         rCustoANOTADOmantido},
        {"SalvoNaGerenciaOperacional", kOPERACIONAL, [](TesteIDAVOLTA&, QWidget*) {}, {}, rCustoANOTADOmantido}}},
      // The same typed in the payables' lists, which give no number: each stays as typed
      // through the order's saves in either form; the fee then changed on the order, the
      // value typed stays and the user hears of it.
      {"GerenciaDePedidosContasDigitadasNasListas",
       kGERENCIA,
       rPedidoCOMcontasDIGITADAS,
       {{"SalvoNaGerenciaDePedidos",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {kParcelasDOpedido},
         rContasDIGITADASmantidas},
        {"SalvoNaGerenciaOperacional", kOPERACIONAL, [](TesteIDAVOLTA&, QWidget*) {}, {}, rContasDIGITADASmantidas},
        {"HonorarioMudadoNaGerencia",
         kGERENCIA,
         [](TesteIDAVOLTA& T, QWidget* f) {
           auto* operadores = doFORMULARIO<TDigITENSminiNEW>(f, "dimOPERADOR");
           ASSERT_TRUE(operadores);
           ASSERT_EQ(operadores->SG->rGetCELL(operadores->SG->RowINI, "VALOR").trimmed(), "100,00");
           rDigitarNAgrade(f, operadores->SG, 0, "VALOR", QStringLiteral("120,00"));
           T.usuario.pedidos.clear();
         },
         {kParcelasDOpedido, rMudam("FOPERADORPEDI", {"VALOR"}, "the fee typed"),
          rMudam("FPAGAR", {"NOTASORIGEM"}, "the fee's payable records what the order now gives it",
                 rCom("TIPO_DOCUMENTO", "O"))},
         rContasDIGITADASmantidas,
         [](TesteIDAVOLTA& T, QWidget* f) {
           T.salvar(f);
           EXPECT_TRUE(rViuCAIXA(T,
                                 "O  QUE  FOI  DIGITADO  EM  CONTAS  A  PAGAR  FICA  COMO  ESTÁ,  ONDE  O  PEDIDO  DÁ  "
                                 "OUTRO  VALOR ..\nOPERADOR  JOAO DA SILVA ( HONORÁRIO )  VALOR  90,00:  VALOR  FICA  "
                                 "90,00 ( O  PEDIDO  DÁ  120,00 )"));
         }}}},
      // A date typed wrong over a stored one: the bar's save and the grid's own save both
      // refuse it in words and write nothing; the date corrected, the save stores it.
      {"ContasAPagarDataErrada",
       {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
       rPagarDIGITADO(),
       {{"DataDigitadaErrada",
         {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
         [](TesteIDAVOLTA& T, QWidget* f) {
           TDigSGbotoes* b = rSubPAGAMENTOsNAtela(f);
           ASSERT_TRUE(b);
           TSG* g = b->SG;
           TEpcaBARRA* barra = TesteIDAVOLTA::barraDE(f);
           ASSERT_TRUE(barra);
           const QString marca = TesteIDAVOLTA::marcaDAgravacao(barra, barra->slot().IdentificadorUNIVERSAL);
           const QStringList guardadas{"100|2018-03-10|", "100|2018-04-10|"};
           ASSERT_EQ(rSubPAGAMENTOs(), guardadas);
           rDigitarCELULA(g, 0, QStringLiteral("VENCIMENTO"), "31/02/18");
           T.usuario.pedidos.clear();
           barra->sbSALVAR->sbBOTAO->click();
           T.ticks(3);
           EXPECT_TRUE(rViuCAIXA(T, "ESSA  NÃO  É  UMA  DATA  VALIDA .. 31/02/18  EM  ")) << "bar's save";
           EXPECT_EQ(TesteIDAVOLTA::marcaDAgravacao(barra, barra->slot().IdentificadorUNIVERSAL), marca);
           EXPECT_EQ(rSubPAGAMENTOs(), guardadas);
           T.usuario.pedidos.clear();
           rMostrarNAtela(f, b);
           ASSERT_TRUE(b->sbSAVE && b->sbSAVE->isVisible());
           QTest::mouseClick(b->sbSAVE, Qt::LeftButton);
           T.ticks(3);
           EXPECT_TRUE(rViuCAIXA(T, "ESSA  NÃO  É  UMA  DATA  VALIDA .. 31/02/18  EM  ")) << "grid's save";
           EXPECT_EQ(TesteIDAVOLTA::marcaDAgravacao(barra, barra->slot().IdentificadorUNIVERSAL), marca);
           EXPECT_EQ(rSubPAGAMENTOs(), guardadas);
           // Corrected: the save that follows stores it as it was.
           rDigitarCELULA(g, 0, QStringLiteral("VENCIMENTO"), "10/03/2018");
         },
         {},
         [] {
           EXPECT_EQ(rSubPAGAMENTOs(), (QStringList{"100|2018-03-10|", "100|2018-04-10|"}));
         }}}},
      // A full grid whose last row the user typed: "all down" refuses in words and moves
      // nothing; the save stores the typed row.
      {"ContasAPagarGradeCheia",
       {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
       rPagarQUASEcheio,
       {{"UltimaLinhaDigitadaEmGradeCheia",
         {"Cadastros", "Contas a PAGAR", "Contas a PAGAR"},
         [](TesteIDAVOLTA& T, QWidget* f) {
           TDigSGbotoes* b = rSubPAGAMENTOsNAtela(f);
           ASSERT_TRUE(b);
           TSG* g = b->SG;
           ASSERT_EQ(g->RowFIM - g->RowINI + 1, 98);
           ASSERT_TRUE(g->rLinhaPREENCHIDA(g->RowFIM - 1));
           ASSERT_FALSE(g->rLinhaPREENCHIDA(g->RowFIM));
           rDigitarCELULA(g, 97, QStringLiteral("VALOR"), "5,00");
           rDigitarCELULA(g, 97, QStringLiteral("VENCIMENTO"), "10/01/2019");
           T.usuario.pedidos.clear();
           rClicarNAlinha(f, g, 0, "VALOR", b->sbTudoPRAbaixo);
           EXPECT_TRUE(rViuCAIXA(T, "A  GRADE  ESTÁ  CHEIA"));
           EXPECT_EQ(g->rGetCELL(g->RowFIM, "VENCIMENTO").trimmed(), "10/01/2019");
           EXPECT_EQ(g->rGetCELL(g->RowINI, "VENCIMENTO").trimmed(), "01/01/2018");
         },
         {rNovas("FSUBPAGAR", "the last row typed", rCom("VENCIMENTO", "2019-01-10"))},
         [] {
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT COUNT(*) FROM FSUBPAGAR WHERE NUM_DESPESA = 30"), QStringList{"98"});
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CAST(VALOR AS NUMERIC(12,2)) FROM FSUBPAGAR WHERE "
                                           "NUM_DESPESA = 30 AND VENCIMENTO = '2019-01-10'"),
                     QStringList{"5"});
         }}}},
      // The product's code changed: its supplier row and serial number follow it (moved,
      // not copied), as its price and photo rows do.
      {"ProdutoCodigoAlterado",
       {"Cadastros", "Produtos"},
       rProdutoK1,
       {{"CodigoAlterado",
         {"Cadastros", "Produtos"},
         [](TesteIDAVOLTA&, QWidget* f) {
           auto* codigo = doFORMULARIO<TDigBASE>(f, "dCODIGO");
           ASSERT_TRUE(codigo && codigo->ME);
           codigo->ME->rSet(QStringLiteral("K2"));
         },
         {rMudam("FPRODUTO", {"CODIGO"}, "the code typed over", rCom("NUM_PRODUTO", "10")),
          rMudam("FFORNEPR", {"CODIGO"}, "the product's supplier rows follow its code"),
          rMudam("FNUMSERIE", {"CODIGO"}, "the product's serial numbers follow its code"),
          rMudam("FPRECOPR", {"CODIGO"}, "the product's price row follows its code"),
          rMudam("FFOTOPR", {"CODIGO"}, "the product's photo row follows its code")},
         [pedido = [](const char* Sql) { return TesteIDAVOLTA::linhas(QString::fromUtf8(Sql)); }] {
           EXPECT_EQ(pedido("SELECT CODIGO, NUM_FORNECEDOR FROM FFORNEPR"), QStringList{"K2|3"});
           EXPECT_EQ(pedido("SELECT CODIGO, NUM_SERIE FROM FNUMSERIE"), QStringList{"K2|SN-001"});
         }}}},
      // A quote's item removed takes its supplier rows; the approval then gives the order
      // only the rows of the items it copies.
      {"OrcamentoItemRemovidoAprovado",
       kORCAMENTOs,
       rOrcamentoCOMfornecedores,
       {{"ItemComFornecedorRemovido",
         kORCAMENTOs,
         [](TesteIDAVOLTA&, QWidget* f) {
           auto* itens = doFORMULARIO<TDigITENsNEW>(f, "difPRODUTOs");
           ASSERT_TRUE(itens);
           rMostrarNAtela(f, itens);
           rClicarNAlinha(f, itens->SG, 1, "CODIGO", itens->sbClear->isVisible() ? itens->sbClear : itens->sbClear2);
         },
         {rApagadas("FIORCA", "the item removed", rCom("CODIGO", "C2")),
          rApagadas("FFORNEPRORCA", "the removed item's supplier rows go with it", rCom("CODIGO", "C2")),
          rMudam("FORCA", {"VALOR_TOTAL", "TOTAL_DOS_PRODUTOS", "TOTAL_DA_NOTA", "TOTAL_DO_ISS"},
                 "the quote's total is that of its items"),
          rMudam("FORCAREC", {"VALOR", "PERDATAXAS", "TOTAL_DA_NOTA"},
                 "the instalments are split again over the quote's new total")},
         [] {
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CODIGO FROM FIORCA WHERE ORCAMENTO = '120'"), QStringList{"C1"});
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CODIGO FROM FFORNEPRORCA WHERE ORCAMENTO = '120'"),
                     QStringList{"C1"});
         }},
        {"Aprovado",
         kORCAMENTOs,
         [](TesteIDAVOLTA&, QWidget*) {},
         {rMudam("FORCA", {"PEDIDO", "GEROU_OUTRO_DOC"}, "the quote approved names its order"),
          rNovas("FPEDI", "the order the approval made", {}), rNovas("FIPEDI", "the order's items", {}),
          rNovas("FRECEBER", "the order's instalments", {}), rNovas("FENDPEDIDO", "the order's address", {}),
          rNovas("FFORNEPRPED", "the supplier rows of the order's items", {}),
          rNovas("FAUTOCOD", "the order's number taken", {})},
         [] {
           const QString pedido = TesteIDAVOLTA::linhas("SELECT PEDIDO FROM FORCA WHERE ORCAMENTO = '120'").value(0);
           ASSERT_FALSE(pedido.isEmpty() || pedido == u"0") << "the quote was not approved";
           EXPECT_EQ(TesteIDAVOLTA::linhas("SELECT CODIGO FROM FIPEDI WHERE PEDIDO = '" + pedido + "'"),
                     QStringList{"C1"});
           EXPECT_EQ(
               TesteIDAVOLTA::linhas("SELECT CODIGO, NUM_FORNECEDOR FROM FFORNEPRPED WHERE PEDIDO = '" + pedido + "'"),
               QStringList{"C1|3"});
         },
         [](TesteIDAVOLTA& T, QWidget* f) {
           auto* aprovar = f->findChild<QPushButton*>(QStringLiteral("sbAprovarORCAMENTO"));
           ASSERT_TRUE(aprovar);
           aprovar->click();
           T.ticks(3);
         }}}},
  };
  return edicoes;
}

// ---------------------------------------------------------------------------
// What hangs on a record, through its renumbering, its delete and another record's key
// typed over it: each kind of record with its hanging rows in each of their states (open,
// numbered, paid, received, with sub-rows), every table compared.

const QStringList kCLIENTEs{"Cadastros", "CLIENTES"};
const QStringList kPRODUTOs{"Cadastros", "Produtos"};
const QStringList kFORNECEDOREs{"Cadastros", "Fornecedores"};
const QStringList kAGENCIAs{"Util", "Cadastros", "Agencias"};
const QStringList kPESSOAL{"Util", "Cadastros", "Pessoal / equipe"};
const QStringList kRECEBER{"Cadastros", "Contas a RECEBER", "Contas a RECEBER"};

QStringList rSQL(const QString& Sql) { return TesteIDAVOLTA::linhas(Sql); }

// The bar's code entry typed over (and left with Enter, when asked).
std::function<void(TesteIDAVOLTA&, QWidget*)> rChaveDIGITADA(const char* Entrada, const char* Novo,
                                                             bool Enter = false) {
  return [=](TesteIDAVOLTA& T, QWidget* f) {
    auto* d = doFORMULARIO<TDigBASE>(f, Entrada);
    ASSERT_TRUE(d && d->ME) << Entrada;
    rMostrarNAtela(f, d);
    d->ME->setFocus();
    d->ME->rSet(QString::fromLatin1(Novo));
    if (Enter) {
      tecla(d->ME, Qt::Key_Return, QStringLiteral("\r"));
      T.ticks(2);
    }
  };
}

// Rows that carried the record's number carry the new one (an instalment's text its
// prefix): nothing else of them changes, and none is copied.
DiferencaPREVISTA rNumeroSEGUE(const char* Coluna, const char* Antes, const char* Depois,
                               QStringList Outras = {QStringLiteral("PARCELA")}) {
  return {QStringLiteral("*"), Outras << QString::fromLatin1(Coluna),
          QStringLiteral("the rows of the record follow its number"), false, [=](const LinhaBANCO& l) {
            const QString v = rValorDA(l, Coluna);
            return v == QLatin1String(Antes) || v == QLatin1String(Depois);
          }};
}

// No row of any table holds the value in that column any more, and as many hold the new
// one as held the old.
std::function<void()> rNumeroMOVIDO(const char* Coluna, const char* Antes, const char* Depois,
                                    std::shared_ptr<QMap<QString, QString>> Contagem) {
  return [=] {
    for (const TabelasLIST& t : std::as_const(TabelasSYS)) {
      if (!rUTILcampoEXISTE(t.Tabela, QString::fromLatin1(Coluna))) continue;
      const QString tabela = t.Tabela.toUpper();
      EXPECT_EQ(rSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'").arg(tabela, Coluna, Antes)),
                QStringList{"0"})
          << tabela.toStdString() << " keeps rows of " << Antes;
      if (Contagem->contains(tabela)) {
        EXPECT_EQ(rSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'").arg(tabela, Coluna, Depois)),
                  QStringList{Contagem->value(tabela)})
            << tabela.toStdString();
      }
    }
  };
}
// The rows of each table under the number, before the renumbering: read when the record
// is made.
FazerREGISTRO rContando(FazerREGISTRO Fazer, const char* Coluna, std::shared_ptr<QMap<QString, QString>> Contagem) {
  return [=](TesteIDAVOLTA& T, const QStringList& Menu) {
    const QString chave = Fazer(T, Menu);
    Contagem->clear();
    for (const TabelasLIST& t : std::as_const(TabelasSYS))
      if (rUTILcampoEXISTE(t.Tabela, QString::fromLatin1(Coluna)))
        Contagem->insert(t.Tabela.toUpper(), rSQL(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
                                                      .arg(t.Tabela.toUpper(), QString::fromLatin1(Coluna), chave))
                                                 .value(0));
    return chave;
  };
}

// The bar's delete, the question answered yes; the last box holds what it must.
std::function<void(TesteIDAVOLTA&, QWidget*)> rExcluir(QStringList Texto = {}) {
  return [=](TesteIDAVOLTA& T, QWidget* f) {
    TEpcaBARRA* b = TesteIDAVOLTA::barraDE(f);
    ASSERT_TRUE(b);
    b->sbEXCLUIR->sbBOTAO->click();
    T.ticks(3);
    const QString ultima = T.usuario.pedidos.isEmpty() ? QString() : T.usuario.pedidos.last().text.simplified();
    for (const QString& t : Texto) EXPECT_TRUE(ultima.contains(t.simplified())) << ultima.toStdString();
  };
}
// The bar's save; a box holds what it must (nothing written when Escrito is false).
std::function<void(TesteIDAVOLTA&, QWidget*)> rSalvarVENDO(QStringList Texto, bool Escrito = true) {
  return [=](TesteIDAVOLTA& T, QWidget* f) {
    if (Escrito) {
      T.salvar(f);
    } else {
      TEpcaBARRA* b = TesteIDAVOLTA::barraDE(f);
      ASSERT_TRUE(b);
      b->sbSALVAR->sbBOTAO->click();
      T.ticks(3);
    }
    const QString todas = T.usuario.textos().join(QStringLiteral(" | "));
    for (const QString& t : Texto) EXPECT_TRUE(todas.contains(t.simplified())) << todas.toStdString();
  };
}

// Every row of every table that holds the value in the column goes.
DiferencaPREVISTA rTudoCOM(const char* Coluna, const char* Valor, const char* Motivo) {
  return rApagadas("*", Motivo, rCom(Coluna, Valor));
}

// Order 57 typed in a form (rPedidoPELOformulario), its instalment numbered in "CONTAS
// a RECEBER", or its supplier's payable paid.
FazerREGISTRO rPedido57(QStringList Menu, const char* Mais = nullptr) {
  return [=](TesteIDAVOLTA& T, const QStringList&) {
    const QString chave = rPedidoPELOformulario(Menu)(T, Menu);
    if (Mais) TesteIDAVOLTA::sql(QString::fromUtf8(Mais));
    return chave;
  };
}
// Order 77 as imported (rPedidoIMPORTADO: received sub-receipts, paid payables, a music
// programme), 20 items.
FazerREGISTRO rPedido77() { return rPedidoIMPORTADO(20, false); }

// Client 5 typed with two addresses; a quote names it.
QString rCliente5(TesteIDAVOLTA& T, const QStringList& Menu) {
  return rDigitado({{"dNUM_Cliente", "5"}, {"dRaz_Social", "ANA EVENTOS"}},
                   {{"dsgEMAIL", 0, "Email", "ana@eventos.com"},
                    {"dsgENDERECO", 0, "RUA", "RUA A, 10"},
                    {"dsgENDERECO", 1, "RUA", "RUA B, 20"}},
                   "5")(T, Menu);
}
QString rCliente5COMorcamento(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rCliente5(T, Menu);
  QVariantMap c = rCabecalhoIMPORTADO("ORCAMENTO", "130");
  c.insert(QStringLiteral("NUM_CLIENTE"), 5);
  c.insert(QStringLiteral("RAZ_SOCIAL"), QStringLiteral("ANA EVENTOS"));
  rLinhaIMPORTADA("fOrca", 130, c);
  return chave;
}
// Client 7 of the installation with three addresses of its own.
void rEnderecosDO7() {
  for (int i = 1; i <= 3; ++i)
    TesteIDAVOLTA::sql("INSERT INTO FENDFISC (IDENTIFICADORUNIVERSAL, NUM_CLIENTE, RUA) VALUES ('CLI7', 7, ?)",
                       {QStringLiteral("RUA DO SETE, %1").arg(i)});
}

// Product 10 (rProdutoK1) held by a kit and by a quote's item.
QString rProdutoK1EMkit(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rProdutoK1(T, Menu);
  TesteIDAVOLTA::sql(
      "INSERT INTO FPRODUTO (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE, PRECO) "
      "VALUES ('KIT20', 20, 'G1', 'KT', 'KIT PALCO', 1, 100)");
  TesteIDAVOLTA::sql(
      "INSERT INTO FITENSPR (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, DESCRICAO, QUANTIDADE) VALUES "
      "('KIT20', 20, 'G1', 'K1', 'KIT SOM', 1)");
  rLinhaIMPORTADA("fOrca", 131, rCabecalhoIMPORTADO("ORCAMENTO", "131"));
  QVariantMap item = rItemIMPORTADO("ORCAMENTO", "131", "K1", 1, 80);
  item.insert(QStringLiteral("DESCRICAO"), QStringLiteral("KIT SOM"));
  rLinhaIMPORTADA("fIOrca", 1310, item);
  return chave;
}

// Supplier 6 typed; a product's supplier row and a payable name it.
QString rFornecedor6(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rDigitado(
      {{"dNUM_Fornecedor", "6"}, {"dRaz_Social", "SOM TOTAL"}, {"dCGC_CPF", "22.333.444/0001-55"}}, {}, "6")(T, Menu);
  TesteIDAVOLTA::sql(
      "INSERT INTO FFORNEPR (IDENTIFICADORUNIVERSAL, NUM_FORNECEDOR, RAZ_SOCIAL, NUM_PRODUTO, GRUPO, CODIGO) VALUES "
      "('PRO1', 6, 'SOM TOTAL', 1, 'G1', 'C1')");
  rLinhaIMPORTADA("fPagar", 31,
                  {{"NUM_DESPESA", 31}, {"PEDIDO", "0"}, {"NUM_FORNECEDOR", 6}, {"RAZ_SOCIAL", "SOM TOTAL"}});
  return chave;
}

// Agency 3 typed with two contacts and a client; a quote names it.
QString rAgencia3(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rDigitado({{"dNUM_AGENCIA", "3"}, {"dNOME_DA_AGENCIA", "AGENCIA SOL"}},
                                  {{"dsgCONTATOs", 0, "NOME", "MARIA"},
                                   {"dsgCONTATOs", 1, "NOME", "JOSE"},
                                   {"dimCLIENTEs", 0, "NUM_Cliente", "7"},
                                   {"dimCLIENTEs", 0, "RAZ_SOCIAL", "FESTAS LTDA"}},
                                  "3")(T, Menu);
  QVariantMap c = rCabecalhoIMPORTADO("ORCAMENTO", "132");
  c.insert(QStringLiteral("NUM_AGENCIA"), 3);
  rLinhaIMPORTADA("fOrca", 132, c);
  return chave;
}

// Person 6 typed (an operator: the crews list him); an order's crew names him.
QString rPessoa6(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rDigitado({{"dNUM_FUNCIONARIO", "6"},
                                   {"dNOME", "PEDRO SOM"},
                                   {"dDATA_DE_NASCIMENTO", "10/05/80"},
                                   {"dCPF", "123.456.789-00"},
                                   {"dRG", "12.345.678-9"}},
                                  {}, "6", rCargoOPERADOR)(T, Menu);
  TesteIDAVOLTA::sql(
      "INSERT INTO FEQUIPEMONTAPED (IDENTIFICADORUNIVERSAL, PEDIDO, NUM_FUNCIONARIO, NOME_DO_FUNCIONARIO) VALUES "
      "('PED90', '90', 6, 'PEDRO SOM')");
  return chave;
}

// Quote 120 typed, with a driver and its supplier rows.
QString rOrcamento120COMmotorista(TesteIDAVOLTA& T, const QStringList& Menu) {
  const QString chave = rOrcamentoCOMfornecedores(T, Menu);
  const QString universal = rSQL("SELECT IDENTIFICADORUNIVERSAL FROM FORCA WHERE ORCAMENTO = '120'").value(0);
  TesteIDAVOLTA::sql(
      "INSERT INTO FMOTORISTAORCA (IDENTIFICADORUNIVERSAL, ORCAMENTO, NUM_MOTORISTA, NOME_DO_MOTORISTA) VALUES "
      "(?, '120', 2, 'JOAO')",
      {universal});
  return chave;
}

// Receivable 20 of order 77, note 61, with two sub-receipts.
QString rReceber20NOTA61(TesteIDAVOLTA&, const QStringList&) {
  rLinhaIMPORTADA("fPedi", 77, {{"PEDIDO", 77}, {"NUM_CLIENTE", 7}, {"RAZ_SOCIAL", "FESTAS LTDA"}});
  for (int n : {61, 12}) rLinhaIMPORTADA("fNota", n, {{"NOTA", n}, {"RAZ_SOCIAL", "FESTAS LTDA"}});
  const QVariantMap receber = rLinhaIMPORTADA("fReceber", 20,
                                              {{"NUM_RECEITA", 20},
                                               {"PEDIDO", 77},
                                               {"PARCELA", "77-1"},
                                               {"ITEM", 1},
                                               {"NOTA", 61},
                                               {"NUM_CLIENTE", 7},
                                               {"RAZ_SOCIAL", "FESTAS LTDA"},
                                               {"VALOR", 100.0},
                                               {"RECEBIMENTO", QVariant()}});
  for (int i = 0; i < 2; ++i)
    rLinhaIMPORTADA("fSubRECEBER", 900 + i,
                    {{"PEDIDO", 77},
                     {"PARCELA", "77-1"},
                     {"ITEM", 1},
                     {"NOTA", 61},
                     {"NUM_RECEITA", 20},
                     {"NUM_CLIENTE", 7},
                     {"RAZ_SOCIAL", "FESTAS LTDA"},
                     {"RECEBIDO", "S"},
                     {"VALOR", 10.0 + i}},
                    receber);
  return QStringLiteral("20");
}

const QList<EdicaoIDAVOLTA>& rDependentes() {
  static const auto c57 = std::make_shared<QMap<QString, QString>>();
  static const auto c77g = std::make_shared<QMap<QString, QString>>();
  static const auto c77o = std::make_shared<QMap<QString, QString>>();
  static const auto cCLI = std::make_shared<QMap<QString, QString>>();
  static const auto cORC = std::make_shared<QMap<QString, QString>>();
  static const auto cAGE = std::make_shared<QMap<QString, QString>>();
  static const auto cPES = std::make_shared<QMap<QString, QString>>();
  static const auto cFOR = std::make_shared<QMap<QString, QString>>();
  const DiferencaPREVISTA pagarREESCRITAS{
      QStringLiteral("FPAGAR"),
      {QStringLiteral("PEDIDO"), QStringLiteral("PARCELA")},
      QStringLiteral("the order's open payables are written again under its number"),
      true,
      [](const LinhaBANCO& l) { return rValorDA(l, "PAGO") != u"S"; }};
  static const QList<EdicaoIDAVOLTA> casos{
      // Orders: renumbered in either form, every row of the order follows with its values.
      {"PedidoRenumeradoNaGerencia",
       kGERENCIA,
       rContando(rPedido57(kGERENCIA), "PEDIDO", c57),
       {{"Renumerado",
         kGERENCIA,
         rChaveDIGITADA("dPEDIDO", "570"),
         {rNumeroSEGUE("PEDIDO", "57", "570"), pagarREESCRITAS, kParcelasDOpedido},
         rNumeroMOVIDO("PEDIDO", "57", "570", c57)}}},
      {"PedidoImportadoRenumeradoNaGerencia",
       kGERENCIA,
       rContando(rPedido77(), "PEDIDO", c77g),
       {{"Renumerado",
         kGERENCIA,
         rChaveDIGITADA("dPEDIDO", "770"),
         {rNumeroSEGUE("PEDIDO", "77", "770"), pagarREESCRITAS, kParcelasDOpedido},
         rNumeroMOVIDO("PEDIDO", "77", "770", c77g)}}},
      {"PedidoImportadoRenumeradoNaOperacional",
       kOPERACIONAL,
       rContando(rPedido77(), "PEDIDO", c77o),
       {{"Renumerado",
         kOPERACIONAL,
         rChaveDIGITADA("dPEDIDO", "770"),
         {rNumeroSEGUE("PEDIDO", "77", "770"), pagarREESCRITAS, kParcelasDOpedido},
         rNumeroMOVIDO("PEDIDO", "77", "770", c77o)}}},
      // A number typed and left with Enter that no order has: the form shows its own again,
      // and the save stores it under it, not under the next automatic number.
      {"PedidoNumeroNaoEncontrado",
       kGERENCIA,
       rPedido57(kGERENCIA),
       {{"NaoEncontrado",
         kGERENCIA,
         rChaveDIGITADA("dPEDIDO", "570", true),
         {pagarREESCRITAS, kParcelasDOpedido},
         [] {
           EXPECT_EQ(rSQL("SELECT PEDIDO FROM FPEDI"), QStringList{"57"});
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FIPEDI WHERE PEDIDO = '57'"), QStringList{"2"});
         },
         rSalvarVENDO({QStringLiteral("Pedido = 570  NÃO  ENCONTRADO(a)")})}}},
      // Deletes: an order whose rows are all open goes whole, in either form.
      {"PedidoAbertoExcluidoNaGerencia",
       kGERENCIA,
       rPedido57(kGERENCIA),
       {{"Excluido",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {rTudoCOM("PEDIDO", "57", "the order and its rows")},
         rNumeroMOVIDO("PEDIDO", "57", "57", std::make_shared<QMap<QString, QString>>()),
         rExcluir()}}},
      {"PedidoAbertoExcluidoNaOperacional",
       kOPERACIONAL,
       rPedido57(kOPERACIONAL),
       {{"Excluido",
         kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget*) {},
         {rTudoCOM("PEDIDO", "57", "the order and its rows")},
         rNumeroMOVIDO("PEDIDO", "57", "57", std::make_shared<QMap<QString, QString>>()),
         rExcluir()}}},
      // ... and is kept, in words, while it would take what was received or paid, or an
      // account numbered in its own form.
      {"PedidoRecebidoExcluidoNaGerencia",
       kGERENCIA,
       rPedido77(),
       {{"Recusado",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("O  PEDIDO  77  NÃO  PODE  SER  EXCLUÍDO"), QStringLiteral("RECEBIMENTOS:  2"),
                   QStringLiteral("CONTAS  A  PAGAR:"), QStringLiteral("NADA  FOI  EXCLUÍDO")})}}},
      {"PedidoRecebidoExcluidoNaOperacional",
       kOPERACIONAL,
       rPedido77(),
       {{"Recusado",
         kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("O  PEDIDO  77  NÃO  PODE  SER  EXCLUÍDO"), QStringLiteral("RECEBIMENTOS:  2")})}}},
      {"PedidoParcelaNumeradaExcluido",
       kOPERACIONAL,
       rPedido57(kGERENCIA, "UPDATE FRECEBER SET NUM_RECEITA = 61 WHERE PEDIDO = '57'"),
       {{"Recusado",
         kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("PARCELAS  A  RECEBER:  57-1  NUMERADA ( Nº  61 )")})}}},
      {"PedidoContaPagaExcluido",
       kGERENCIA,
       rPedido57(kGERENCIA, "UPDATE FPAGAR SET PAGO = 'S', PAGAMENTO = '2018-03-20' WHERE PEDIDO = '57'"),
       {{"Recusado",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("CONTAS  A  PAGAR:"), QStringLiteral("MARCADA  COMO  QUITADA")})}}},
      // A description typed on an instalment, a note on a payable, in the accounts' lists
      // (no number given): the user's work, which the order's delete does not take.
      {"PedidoParcelaDescritaExcluido",
       kGERENCIA,
       rPedido57(kGERENCIA, "UPDATE FRECEBER SET DESCRICAO = 'SINAL' WHERE PEDIDO = '57' AND PARCELA = '57-1'"),
       {{"Recusado",
         kGERENCIA,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("O  PEDIDO  57  NÃO  PODE  SER  EXCLUÍDO"),
                   QStringLiteral("PARCELAS  A  RECEBER:  57-1  DIGITADA ( DESCRIÇÃO )")})}}},
      {"PedidoContaAnotadaExcluido",
       kOPERACIONAL,
       rPedido57(kGERENCIA, "UPDATE FPAGAR SET OBSERVACAO = 'PAGAR NA ENTREGA' WHERE PEDIDO = '57'"),
       {{"Recusado",
         kOPERACIONAL,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("O  PEDIDO  57  NÃO  PODE  SER  EXCLUÍDO"),
                   QStringLiteral("CONTAS  A  PAGAR:  DIGITADA ( OBSERVAÇÃO )")})}}},
      // Another order's number typed over a loaded one: never written over it; the
      // instalments' own save button, the number typed over, writes nothing either.
      {"PedidoSobreOutro",
       kGERENCIA,
       [](TesteIDAVOLTA& T, const QStringList& Menu) {
         const QString chave = rPedido57(Menu)(T, Menu);
         const QVariantMap outro = rLinhaIMPORTADA("fPedi", 58, rCabecalhoIMPORTADO("PEDIDO", 58));
         rLinhaIMPORTADA("fIPedi", 5800, rItemIMPORTADO("PEDIDO", "58", "C2", 1, 5), outro);
         return chave;
       },
       {{"SobreOutro",
         kGERENCIA,
         rChaveDIGITADA("dPEDIDO", "58"),
         {},
         {},
         rSalvarVENDO({QStringLiteral("O  PEDIDO  58  JÁ  ESTÁ  CADASTRADO  E  NÃO  É  O  QUE  A  TELA  MOSTRA")},
                      false)},
        {"ParcelasPeloBotao",
         kGERENCIA,
         rChaveDIGITADA("dPEDIDO", "570"),
         {},
         {},
         [](TesteIDAVOLTA& T, QWidget* f) {
           auto* parcelas = doFORMULARIO<TDigRECEBERpagar>(f, "dprRECEBER");
           ASSERT_TRUE(parcelas);
           parcelas->sbSAVEClick();
           T.ticks(1);
           EXPECT_TRUE(T.usuario.textos().join(u'|').contains(
               QStringLiteral("CHAVE( PEDIDO )  FORAM  ALTERADO(s) ..  SALVE  O  REGISTRO").simplified()))
               << T.usuario.textos().join(u'|').toStdString();
         }}}},
      {"OrcamentoSobreOutro",
       kORCAMENTOs,
       [](TesteIDAVOLTA& T, const QStringList& Menu) {
         rLinhaIMPORTADA("fOrca", 121, rCabecalhoIMPORTADO("ORCAMENTO", "121"));
         return rOrcamentoPELOformulario(T, Menu);
       },
       {{"SobreOutro",
         kORCAMENTOs,
         rChaveDIGITADA("dOrcamento", "121"),
         {},
         {},
         rSalvarVENDO({QStringLiteral("O  ORÇAMENTO  121  JÁ  ESTÁ  CADASTRADO")}, false)}}},
      // Clients: renumbered, the addresses and the quotes naming it follow; deleted, the
      // quote keeps it; deleted without one, its addresses go.
      {"ClienteRenumerado",
       kCLIENTEs,
       rContando(rCliente5COMorcamento, "NUM_CLIENTE", cCLI),
       {{"Renumerado",
         kCLIENTEs,
         rChaveDIGITADA("dNUM_Cliente", "50"),
         {rNumeroSEGUE("NUM_CLIENTE", "5", "50", {})},
         rNumeroMOVIDO("NUM_CLIENTE", "5", "50", cCLI)}}},
      {"ClienteComOrcamentoExcluido",
       kCLIENTEs,
       rCliente5COMorcamento,
       {{"Recusado",
         kCLIENTEs,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         {},
         rExcluir({QStringLiteral("O  CLIENTE  5  NÃO  PODE  SER  EXCLUÍDO"), QStringLiteral("ORÇAMENTOS:  1")})}}},
      {"ClienteExcluido",
       kCLIENTEs,
       rCliente5,
       {{"Excluido",
         kCLIENTEs,
         [](TesteIDAVOLTA&, QWidget*) {},
         {rTudoCOM("NUM_CLIENTE", "5", "the client and its addresses")},
         rNumeroMOVIDO("NUM_CLIENTE", "5", "5", std::make_shared<QMap<QString, QString>>()),
         rExcluir()}}},
      // Another client's number typed over a loaded one: after a box that names both, the
      // other is written over, keeping its number and its addresses (the screen's are the
      // loaded one's, not copied); the one loaded stays.
      {"ClienteSobreOutro",
       kCLIENTEs,
       [](TesteIDAVOLTA& T, const QStringList& Menu) {
         rEnderecosDO7();
         return rCliente5(T, Menu);
       },
       {{"SobreOutro",
         kCLIENTEs,
         rChaveDIGITADA("dNUM_Cliente", "7"),
         {rMudam("FCLIENTE", {}, "the client written over takes the screen's fields", rCom("NUM_CLIENTE", "7"))},
         [] {
           EXPECT_EQ(rSQL("SELECT NUM_CLIENTE, RAZ_SOCIAL FROM FCLIENTE ORDER BY NUM_CLIENTE"),
                     (QStringList{"5|ANA EVENTOS", "7|ANA EVENTOS"}));
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FENDFISC WHERE NUM_CLIENTE = 7"), QStringList{"3"});
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FENDFISC WHERE NUM_CLIENTE = 5"), QStringList{"2"});
         },
         rSalvarVENDO({QStringLiteral("A  TELA  MOSTRA  O  REGISTRO  5"), QStringLiteral("Nº do CLIENTE = 7"),
                       QStringLiteral("O  REGISTRO  5  FICA  COMO  ESTÁ")},
                      false)}}},
      // A new client typed with a stored one's name: the stored one, written over after the
      // box, keeps its number; the automatic number taken is given back.
      {"ClienteNovoComONomeDeOutro",
       kCLIENTEs,
       [](TesteIDAVOLTA&, const QStringList&) {
         rEnderecosDO7();
         rLinhaIMPORTADA("fOrca", 133, rCabecalhoIMPORTADO("ORCAMENTO", "133"));
         return QStringLiteral("7");
       },
       {{"NovoComONome",
         kCLIENTEs,
         [](TesteIDAVOLTA& T, QWidget* f) {
           TEpcaBARRA* b = TesteIDAVOLTA::barraDE(f);
           ASSERT_TRUE(b);
           b->rClear();
           T.ticks(1);
           por(f, "dRaz_Social", QStringLiteral("FESTAS LTDA"));
           celula(f, "dsgEMAIL", 0, "Email", QStringLiteral("festas@ltda.com"));
         },
         {rMudam("FCLIENTE", {}, "the client found by its name takes the screen's fields", rCom("NUM_CLIENTE", "7")),
          rMudam("FAUTOCOD", {}, "the numbering was asked for a code"),
          rNovas("FAUTOCOD", "the numbering was asked for a code", {})},
         [] {
           EXPECT_EQ(rSQL("SELECT NUM_CLIENTE, EMAIL FROM FCLIENTE"), QStringList{"7|festas@ltda.com"});
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FENDFISC WHERE NUM_CLIENTE = 7"), QStringList{"3"});
           EXPECT_EQ(rSQL("SELECT NUM_CLIENTE FROM FORCA WHERE ORCAMENTO = '133'"), QStringList{"7"});
           // The number the save took is the one the numbering hands out next.
           const QString dado =
               rSQL("SELECT CODIGO FROM FAUTOCOD WHERE UPPER(TABELA) = 'FCLIENTE' AND TERMINAL <> '_RODAVO2_'")
                   .value(0);
           ASSERT_FALSE(dado.isEmpty());
           EXPECT_EQ(rAutoCODIGO(QStringLiteral("fCliente;oNUM_CLIENTE"), QStringLiteral("NUM_Cliente")), dado);
         },
         rSalvarVENDO({QStringLiteral("Razão social = FESTAS LTDA")}, false)}}},
      // Products: the code changed, the kit that holds it and the quote's item follow.
      {"ProdutoEmKitCodigoAlterado",
       kPRODUTOs,
       rProdutoK1EMkit,
       {{"CodigoAlterado",
         kPRODUTOs,
         rChaveDIGITADA("dCODIGO", "K2"),
         {rNumeroSEGUE("CODIGO", "K1", "K2", {})},
         [] {
           EXPECT_EQ(rSQL("SELECT NUM_PRODUTO, CODIGO FROM FITENSPR"), QStringList{"20|K2"});
           EXPECT_EQ(rSQL("SELECT CODIGO FROM FIORCA WHERE ORCAMENTO = '131'"), QStringList{"K2"});
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FNUMSERIE WHERE CODIGO = 'K2'"), QStringList{"1"});
         }}}},
      // Another product's code typed over a loaded one: the other keeps its number, its
      // serial numbers and kit rows, and takes none of the loaded one's (a serial number on
      // two products); the one loaded stays.
      {"ProdutoSobreOutro",
       kPRODUTOs,
       [](TesteIDAVOLTA& T, const QStringList& Menu) {
         TesteIDAVOLTA::sql(
             "INSERT INTO FNUMSERIE (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, NUM_SERIE) VALUES ('PRO3', 3, "
             "'G1', 'C3', 'SN-PALCO')");
         TesteIDAVOLTA::sql(
             "INSERT INTO FITENSPR (IDENTIFICADORUNIVERSAL, NUM_PRODUTO, GRUPO, CODIGO, QUANTIDADE) VALUES ('PRO3', 3, "
             "'G1', 'C1', 2)");
         return rProdutoK1(T, Menu);
       },
       {{"SobreOutro",
         kPRODUTOs,
         rChaveDIGITADA("dCODIGO", "C3"),
         {rMudam("FPRODUTO", {}, "the product written over takes the screen's fields", rCom("NUM_PRODUTO", "3")),
          rNovas("FPRECOPR", "a price row of its own", rCom("CODIGO", "C3")),
          rNovas("FFOTOPR", "a photo row of its own", rCom("CODIGO", "C3"))},
         [] {
           EXPECT_EQ(rSQL("SELECT NUM_PRODUTO, CODIGO FROM FPRODUTO WHERE NUM_PRODUTO IN (3, 10) ORDER BY 1"),
                     (QStringList{"3|C3", "10|K1"}));
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FNUMSERIE WHERE NUM_SERIE = 'SN-PALCO' AND NUM_PRODUTO = 3"),
                     QStringList{"1"});
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FITENSPR WHERE NUM_PRODUTO = 3"), QStringList{"1"});
           EXPECT_EQ(rSQL("SELECT NUM_PRODUTO, CODIGO FROM FNUMSERIE WHERE NUM_SERIE = 'SN-001'"),
                     QStringList{"10|K1"});
         },
         rSalvarVENDO({QStringLiteral("A  TELA  MOSTRA  O  REGISTRO  K1")}, false)}}},
      // Suppliers: renumbered, the rows naming it follow; another's number refused.
      {"FornecedorRenumerado",
       kFORNECEDOREs,
       rContando(rFornecedor6, "NUM_FORNECEDOR", cFOR),
       {{"Renumerado",
         kFORNECEDOREs,
         rChaveDIGITADA("dNUM_Fornecedor", "60"),
         {rNumeroSEGUE("NUM_FORNECEDOR", "6", "60", {})},
         rNumeroMOVIDO("NUM_FORNECEDOR", "6", "60", cFOR)}}},
      {"FornecedorComONumeroDeOutro",
       kFORNECEDOREs,
       rFornecedor6,
       {{"Recusado",
         kFORNECEDOREs,
         rChaveDIGITADA("dNUM_Fornecedor", "3"),
         {},
         [] {
           EXPECT_EQ(rSQL("SELECT NUM_FORNECEDOR FROM FFORNEC ORDER BY 1"), (QStringList{"3", "4", "6"}));
         },
         rSalvarVENDO({QStringLiteral("JÁ  É  DE  OUTRO  FORNECEDOR ( 3 )")}, false)}}},
      // Agencies, people and quotes: renumbered, everything that hangs on them follows.
      {"AgenciaRenumerada",
       kAGENCIAs,
       rContando(rAgencia3, "NUM_AGENCIA", cAGE),
       {{"Renumerada",
         kAGENCIAs,
         rChaveDIGITADA("dNUM_AGENCIA", "30"),
         {rNumeroSEGUE("NUM_AGENCIA", "3", "30", {})},
         rNumeroMOVIDO("NUM_AGENCIA", "3", "30", cAGE)}}},
      // Another agency's number typed over a loaded one: written over after the box,
      // keeping its contacts (the screen's are the loaded one's); the one loaded stays.
      {"AgenciaSobreOutra",
       kAGENCIAs,
       [](TesteIDAVOLTA& T, const QStringList& Menu) {
         const QVariantMap outra =
             rLinhaIMPORTADA("fAgencia", 4, {{"NUM_AGENCIA", 4}, {"NOME_DA_AGENCIA", "AGENCIA LUA"}});
         rLinhaIMPORTADA("fAgenciaCONTATO", 40, {{"NUM_AGENCIA", 4}, {"NOME", "RITA"}}, outra);
         return rAgencia3(T, Menu);
       },
       {{"SobreOutra",
         kAGENCIAs,
         rChaveDIGITADA("dNUM_AGENCIA", "4"),
         {
             rMudam("FAGENCIA", {}, "the agency written over takes the screen's fields", rCom("NUM_AGENCIA", "4")),
         },
         [] {
           EXPECT_EQ(rSQL("SELECT NUM_AGENCIA, NOME_DA_AGENCIA FROM FAGENCIA ORDER BY 1"),
                     (QStringList{"3|AGENCIA SOL", "4|AGENCIA SOL"}));
           EXPECT_EQ(rSQL("SELECT NOME FROM FAGENCIACONTATO WHERE NUM_AGENCIA = 4 ORDER BY NOME"), QStringList{"RITA"});
           EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FAGENCIACONTATO WHERE NUM_AGENCIA = 3"), QStringList{"2"});
         },
         rSalvarVENDO({QStringLiteral("A  TELA  MOSTRA  O  REGISTRO  3")}, false)}}},
      {"PessoaRenumerada",
       kPESSOAL,
       rContando(rPessoa6, "NUM_FUNCIONARIO", cPES),
       {{"Renumerada",
         kPESSOAL,
         rChaveDIGITADA("dNUM_FUNCIONARIO", "60"),
         {rNumeroSEGUE("NUM_FUNCIONARIO", "6", "60", {}), rNumeroSEGUE("NUM_VENDEDOR", "6", "60", {}),
          rNumeroSEGUE("NUM_MOTORISTA", "6", "60", {})},
         rNumeroMOVIDO("NUM_FUNCIONARIO", "6", "60", cPES)}}},
      {"OrcamentoRenumerado",
       kORCAMENTOs,
       rContando(rOrcamento120COMmotorista, "ORCAMENTO", cORC),
       {{"Renumerado",
         kORCAMENTOs,
         rChaveDIGITADA("dOrcamento", "1200"),
         {rNumeroSEGUE("ORCAMENTO", "120", "1200")},
         rNumeroMOVIDO("ORCAMENTO", "120", "1200", cORC)}}},
      // A receivable's note changed: its sub-receipts follow it (moved, not copied), also
      // through the next save.
      {"ReceberNotaAlterada",
       kRECEBER,
       rReceber20NOTA61,
       {{"NotaAlterada",
         kRECEBER,
         rChaveDIGITADA("sdNOTA", "12"),
         {rNumeroSEGUE("NOTA", "61", "12", {})},
         [] {
           EXPECT_EQ(rSQL("SELECT NOTA, CAST(VALOR AS NUMERIC(12,2)) FROM FSUBRECEBER ORDER BY VALOR"),
                     (QStringList{"12|10", "12|11"}));
         }},
        {"SalvoDeNovo",
         kRECEBER,
         [](TesteIDAVOLTA&, QWidget*) {},
         {},
         [] { EXPECT_EQ(rSQL("SELECT COUNT(*) FROM FSUBRECEBER"), QStringList{"2"}); }}}},
  };
  return casos;
}

}  // namespace

// The record, loaded in the form opened from the menu and saved unchanged twice (the form
// closed and opened again between), leaves every table as it was but for the named
// differences.
TEST_P(IdaVOLTA, ASavedUnchangedRecordLeavesEveryTableAsItWas) {
  const CasoIDAVOLTA& c = GetParam();
  const QString chave = c.Fazer(*this, c.Menu);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(chave.isEmpty());
  usuario.pedidos.clear();
  const FotoBANCO antes = rFotoBANCO();
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(QStringLiteral("save %1").arg(vez).toStdString());
    QWidget* f = abrir(c.Menu);
    ASSERT_TRUE(f);
    carregar(f, chave);
    ASSERT_FALSE(HasFatalFailure());
    if (c.Salvar)
      c.Salvar(*this, f);
    else
      salvar(f);
    const QStringList d = rDiferencas(antes, rFotoBANCO(), c.Previstas + rPrevistasEMtodos());
    QStringList nomeadas;
    for (const DiferencaPREVISTA& p : c.Previstas + rPrevistasEMtodos()) nomeadas << p.Motivo;
    EXPECT_TRUE(d.isEmpty()) << c.Menu.join(" / ").toStdString() << ", record " << c.Registro << " "
                             << chave.toStdString() << ":\n  " << d.join("\n  ").toStdString()
                             << "\n(differences named: " << nomeadas.join("; ").toStdString() << ")";
    fechar(f);
  }
}

INSTANTIATE_TEST_SUITE_P(Formularios, IdaVOLTA, ::testing::ValuesIn(rCasos()),
                         [](const ::testing::TestParamInfo<CasoIDAVOLTA>& i) {
                           return std::string(i.param.Nome) + "_" + i.param.Registro;
                         });

class IdaVOLTAedicoes : public TesteIDAVOLTA, public ::testing::WithParamInterface<EdicaoIDAVOLTA> {};

// Edits made one after the other on the record, each in the form opened from the menu and
// followed by a save: every table compared with what it held before the edit leaves only
// what the edit changed and what depends on it, and the edit's effect is there.
TEST_P(IdaVOLTAedicoes, AnEditChangesWhatItTouchesAndWhatDependsOnIt) {
  const EdicaoIDAVOLTA& c = GetParam();
  const QString chave = c.Fazer(*this, c.Menu);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(chave.isEmpty());
  for (const AcaoIDAVOLTA& a : c.Acoes) {
    SCOPED_TRACE(a.Nome);
    usuario.pedidos.clear();
    const FotoBANCO antes = rFotoBANCO();
    QWidget* f = abrir(a.Menu);
    ASSERT_TRUE(f);
    carregar(f, chave);
    ASSERT_FALSE(HasFatalFailure());
    a.Fazer(*this, f);
    ASSERT_FALSE(HasFatalFailure());
    if (a.Salvar)
      a.Salvar(*this, f);
    else
      salvar(f);
    const QStringList d = rDiferencas(antes, rFotoBANCO(), a.Previstas + rPrevistasEMtodos());
    QStringList nomeadas;
    for (const DiferencaPREVISTA& p : a.Previstas) nomeadas << p.Motivo;
    EXPECT_TRUE(d.isEmpty()) << c.Nome << " " << chave.toStdString() << ", " << a.Nome << ":\n  "
                             << d.join("\n  ").toStdString()
                             << "\n(differences named: " << nomeadas.join("; ").toStdString() << ")";
    if (a.Conferir) a.Conferir();
    fechar(f);
  }
}

INSTANTIATE_TEST_SUITE_P(Edicoes, IdaVOLTAedicoes, ::testing::ValuesIn(rEdicoes()),
                         [](const ::testing::TestParamInfo<EdicaoIDAVOLTA>& i) { return std::string(i.param.Nome); });

INSTANTIATE_TEST_SUITE_P(Dependentes, IdaVOLTAedicoes, ::testing::ValuesIn(rDependentes()),
                         [](const ::testing::TestParamInfo<EdicaoIDAVOLTA>& i) { return std::string(i.param.Nome); });

// ---------------------------------------------------------------------------
// Wrong values typed over a loaded record: every single-value entry the form declares
// (the rows of its declaration table and of the item and instalment frames it holds) whose
// field is a number, a date or a time, typed over by keys with values its field cannot
// hold (of another kind, past its width or its digits, out of the range its kind means, a
// date or time that is none), left by Tab, by Enter or not at all, then saved every way
// the form offers: the bar's button, F2 where the form takes it, the approval, the users'
// "Aplicar", each grid's own save whose rows take the entry's value. Each save is refused
// in words naming the entry and the value, the entry still shows what was typed (or, for
// letters in a time's mask, what it held), and no table of the database differs from what
// it held before.

namespace {

// A form's declaration table, and those of the frames inside it that declare entries of
// their own (the items and the instalments); none for any other class.
FormularioDECLARADO rDeclaracaoDA(const QByteArray& Classe) {
  using Tabela = FormularioDECLARADO (*)();
  static const QMap<QByteArray, Tabela> tabelas{
      {"TfrmGRUPOsBASICO", &TfrmGRUPOsBASICO::rControles},
      {"TfrmMOTORISTAs", &TfrmMOTORISTAs::rControles},
      {"TfrmEQUIPEs", &TfrmEQUIPEs::rControles},
      {"TfrmClientePFsimples", &TfrmClientePFsimples::rControles},
      {"TfrmFORNECEDOR", &TfrmFORNECEDOR::rControles},
      {"TfrmAGENCIAcomCLIENTES", &TfrmAGENCIAcomCLIENTES::rControles},
      {"TfrmFUNCIONARIOScomFOTO", &TfrmFUNCIONARIOScomFOTO::rControles},
      {"TfrmEmpresaEVENTOs", &TfrmEmpresaEVENTOs::rControles},
      {"TfrmProdutoNUMserie", &TfrmProdutoNUMserie::rControles},
      {"TfrmSENHAcomUSUARIO", &TfrmSENHAcomUSUARIO::rControles},
      {"TfrmMUSICAs", &TfrmMUSICAs::rControles},
      {"TfrmReceberSIMPLES", &TfrmReceberSIMPLES::rControles},
      {"TfrmPagarSIMPLES", &TfrmPagarSIMPLES::rControles},
      {"TfrmCustoEQUIPAMENTO", &TfrmCustoEQUIPAMENTO::rControles},
      {"TfrmPROGRAMACAOreceberSIMPLESgrupo", &TfrmPROGRAMACAOreceberSIMPLESgrupo::rControles},
      {"TfrmPROGRAMACAOpagarSIMPLESgrupo", &TfrmPROGRAMACAOpagarSIMPLESgrupo::rControles},
      {"TfrmOrcaEVENTO", &TfrmOrcaEVENTO::rControles},
      {"TfrmPedidoGERAL", &TfrmPedidoGERAL::rControles},
      {"TfrmPedidoEVENTO", &TfrmPedidoEVENTO::rControles},
      {"TDigITENsNEW", &TDigITENsNEW::rControles},
      {"TDigITENsFORNECEDOR", &TDigITENsFORNECEDOR::rControles},
      {"TDigRECEBERpagar", &TDigRECEBERpagar::rControles},
  };
  const auto t = tabelas.constFind(Classe);
  return t == tabelas.cend() ? FormularioDECLARADO{} : (*t)();
}

// What a field's kind makes of an entry: a number, a date, a time typed free, a time in
// its mask.
enum class TipoENTRADA { Numero, Data, Hora, HoraMASCARA };

struct EntradaDECLARADA {
  QString Onde;  // the declared rows that lead to it
  TME* Me;
  TipoENTRADA Tipo;
};

// The control of a declared row where its parent frame holds it: by its name, or, for a
// frame renamed after its field, by its definition.
QWidget* rControleDECLARADO(QWidget* F, QWidget* Raiz, const ControleDECLARADO& Linha) {
  if (QWidget* w = Raiz == F ? doFORMULARIO<QWidget>(F, Linha.Nome.toLatin1().constData())
                             : Raiz->findChild<QWidget*>(Linha.Nome))
    return w;
  for (const auto& [nome, valor] : Linha.Propriedades)
    if (nome == "InfoDIGITE")
      for (TME* me : Raiz->findChildren<TME*>())
        if (me->InfoDIGITE == valor.toString() && me->parentWidget() && me->parentWidget()->inherits(Linha.Classe))
          return me->parentWidget();
  return nullptr;
}

// The entries of the declared rows, the frames that declare their own looked into.
void rEntradasDECLARADAs(QWidget* F, QWidget* Raiz, const FormularioDECLARADO& Tabela, const QString& Caminho,
                         QList<EntradaDECLARADA>& Entradas, QStringList& NaoACHADAs) {
  static const QList<QByteArray> entradas{"TDigite",  "TDigite2",     "TDigLINHA",   "TDigDATA",
                                          "TDigHORA", "TDigHORAdata", "TDigPERIODO", "TSoftDIGITE"};
  for (const ControleDECLARADO& l : Tabela) {
    const FormularioDECLARADO propria = rDeclaracaoDA(l.Classe);
    if (propria.isEmpty() && !entradas.contains(l.Classe)) continue;
    QWidget* w = rControleDECLARADO(F, Raiz, l);
    const QString onde = Caminho + l.Nome;
    if (!w) {
      NaoACHADAs << onde;
      continue;
    }
    if (!propria.isEmpty()) {
      rEntradasDECLARADAs(F, w, propria, onde + QStringLiteral(" / "), Entradas, NaoACHADAs);
      continue;
    }
    for (TME* me : w->findChildren<TME*>()) {
      if (me->NumRIC < 0 || me->NumRIC >= RICsys.size()) continue;
      const QString tipo = rUTILmaiusculo(RICsys[me->NumRIC].Tipo);
      if (tipo == u"N")
        Entradas << EntradaDECLARADA{onde, me, TipoENTRADA::Numero};
      else if (tipo == u"D")
        Entradas << EntradaDECLARADA{onde, me, TipoENTRADA::Data};
      else if (qobject_cast<TDigHORA*>(w))
        Entradas << EntradaDECLARADA{onde, me, TipoENTRADA::Hora};
      else if (auto* dh = qobject_cast<TDigHORAdata*>(w); dh && me == dh->meHORA)
        Entradas << EntradaDECLARADA{onde, me, TipoENTRADA::HoraMASCARA};
    }
  }
}

// A wrong value: the keys typed, what the entry then shows (the keys when empty), and
// whether the entry refuses it on leaving (letters a time's mask does not take never go
// in, so there is nothing to refuse).
struct ValorERRADO {
  QString Teclas;
  QString Mostrado;
  bool Recusado = true;
};

QList<ValorERRADO> rValoresERRADOs(const EntradaDECLARADA& E) {
  const RegInfoControls& s = RICsys[E.Me->NumRIC];
  switch (E.Tipo) {
  case TipoENTRADA::Numero: {
    QList<ValorERRADO> r{{QStringLiteral("abc"), {}}, {QStringLiteral("1.234,5,6"), {}}};
    const qint32 algarismos = rUTILalgarismosDOcampo(s.Tamanho, s.Decimais);
    if (algarismos >= 0) r << ValorERRADO{QString(algarismos + 1, u'9'), {}};
    // The range of its kind, where the user types it.
    if (rUTILcampoNAOnegativo(s.Campo)) r << ValorERRADO{QStringLiteral("-5"), {}};
    if (rUTILcampoPERCENTUAL(s.Campo) || E.Me->Percentual)
      r << ValorERRADO{QStringLiteral("150"), {}} << ValorERRADO{QStringLiteral("-5"), {}};
    return r;
  }
  case TipoENTRADA::Data:
    return {{QStringLiteral("310218"), QStringLiteral("31/02/18")},
            {QStringLiteral("999999"), QStringLiteral("99/99/99")}};
  case TipoENTRADA::Hora: return {{QStringLiteral("2599"), {}}, {QStringLiteral("abc"), {}}};
  case TipoENTRADA::HoraMASCARA:
    return {{QStringLiteral("2599"), QStringLiteral("25:99")}, {QStringLiteral("abc"), {}, false}};
  }
  return {};
}

// How an entry is left before the save.
enum class SaidaENTRADA { Tab, Enter, Nenhuma };

struct CasoRECUSA {
  const char* Nome;
  QStringList Menu;
  FazerREGISTRO Fazer;
  bool SoDATAs = false;  // only the date and time entries, under another access library
  TTIPOsTABLEs Biblioteca = IsZEOS;
};

std::ostream& operator<<(std::ostream& o, const CasoRECUSA& c) { return o << c.Nome; }

// One stored record per form: the imported one where the table of cases has it (every
// column filled), the quote and orders with their items in the grid; the dates of the
// forms that keep most of them also under the library the data layer's own tests keep.
const QList<CasoRECUSA>& rCasosRECUSA() {
  static const QList<CasoRECUSA> casos = [] {
    QList<CasoRECUSA> r;
    QStringList feitos;
    for (const char* preferido : {"ImportadoComOsItensNaGrade", "Importado"})
      for (const CasoIDAVOLTA& c : rCasos())
        if (!feitos.contains(QString::fromLatin1(c.Nome)) && qstrcmp(c.Registro, preferido) == 0) {
          feitos << QString::fromLatin1(c.Nome);
          r << CasoRECUSA{c.Nome, c.Menu, c.Fazer};
        }
    for (const CasoRECUSA& c : QList<CasoRECUSA>(r))
      if (qstrcmp(c.Nome, "GerenciaDePedidos") == 0 || qstrcmp(c.Nome, "ContasAPagar") == 0)
        r << CasoRECUSA{c.Nome, c.Menu, c.Fazer, true, IsFireDAC};
    return r;
  }();
  return casos;
}

// A way of saving the form: its name, what the user does, and whether it checks the
// entries before anything else of its own (the users' "Aplicar" asks for the user and
// password first).
struct ManeiraSALVAR {
  QString Nome;
  std::function<void()> Fazer;
  bool NomeiaENTRADA = true;
};

}  // namespace

class IdaVOLTArecusas : public TesteIDAVOLTA, public ::testing::WithParamInterface<CasoRECUSA> {
protected:
  // The form opened from the menu with the record loaded, and what its entries show.
  void abrirCARREGADO() {
    form = abrir(GetParam().Menu);
    ASSERT_TRUE(form);
    carregar(form, chave);
    ASSERT_FALSE(HasFatalFailure());
    carregado = rRetratoFORMULARIO(form->objectName());
  }
  // Whether a box since the last clear names the entry and the value as shown.
  bool nomeou(TME* Me, const QString& Valor) const {
    const QString nome = rUTILmaiusculo(Me->rNomeDAentrada().simplified());
    const QString valor = rUTILmaiusculo(Valor.trimmed());
    for (const platform::PromptRequest& p : usuario.pedidos) {
      const QString texto = rUTILmaiusculo(p.text.simplified());
      if (texto.contains(nome) && texto.contains(valor)) return true;
    }
    return false;
  }
  // The ways this form saves the entry's value.
  QList<ManeiraSALVAR> maneiras(TME* Me) {
    QList<ManeiraSALVAR> r;
    TEpcaBARRA* b = barraDE(form);
    r << ManeiraSALVAR{QStringLiteral("Salvar"), [b] { b->sbSALVAR->sbBOTAO->click(); }};
    if (b->TECLAsDEfuncaoATIVADAs) r << ManeiraSALVAR{QStringLiteral("F2"), [Me] { teclaVIVA(Me, Qt::Key_F2); }};
    if (auto* aprovar = form->findChild<QPushButton*>(QStringLiteral("sbAprovarORCAMENTO"));
        aprovar && aprovar->isVisible())
      r << ManeiraSALVAR{QStringLiteral("Aprovar"), [aprovar] { aprovar->click(); }};
    if (auto* opcoes = form->findChild<QPushButton*>(QStringLiteral("sbMENUs")))
      r << ManeiraSALVAR{QStringLiteral("Aplicar"),
                         [this, opcoes] {
                           opcoes->click();
                           ticks(1);
                           if (frmSenhaACESSOnew) frmSenhaACESSOnew->sbAplicar->click();
                         },
                         false};
    // A grid's own save, where its rows take the entry's value.
    const QString campo = RICsys[Me->NumRIC].Campo.trimmed();
    static const QStringList daPARCELA{"NUM_FORNECEDOR", "NUM_CLIENTE", "RAZ_SOCIAL", "CGC_CPF"};
    for (QToolButton* salvar : form->findChildren<QToolButton*>(QStringLiteral("sbSAVE"))) {
      if (!salvar->isVisibleTo(form) || !salvar->isEnabled()) continue;
      QWidget* grade = salvar->parentWidget();
      while (grade && !qobject_cast<TDigSGbase*>(grade)) grade = grade->parentWidget();
      auto* g = qobject_cast<TDigSGbase*>(grade);
      if (!g || !g->SG) continue;
      const bool leva = qobject_cast<TDigRECEBERpagar*>(g) ? daPARCELA.contains(campo, Qt::CaseInsensitive)
                                                           : rUTILcampoEXISTE(g->SG->rTabelaGRAVADA(), campo);
      if (leva)
        r << ManeiraSALVAR{QStringLiteral("lista ") + g->objectName(), [this, g, salvar] {
                             rMostrarNAtela(form, g);
                             salvar->click();
                           }};
    }
    return r;
  }

  QString chave;
  QWidget* form = nullptr;
  QStringList carregado;
};

TEST_P(IdaVOLTArecusas, AWrongValueIsRefusedInWordsByEverySaveAndNothingIsWritten) {
  const CasoRECUSA& c = GetParam();
  if (c.Biblioteca != IsZEOS) {
    ServidoresSYS[1].TipoTABLEs = c.Biblioteca;
    TipoTABLEsSYS = c.Biblioteca;
  }
  chave = c.Fazer(*this, c.Menu);
  ASSERT_FALSE(HasFailure());
  abrirCARREGADO();
  ASSERT_FALSE(HasFatalFailure());
  const FotoBANCO antes = rFotoBANCO();
  TEpcaBARRA* barra = barraDE(form);
  const QString universal = barra->slot().IdentificadorUNIVERSAL;

  QList<EntradaDECLARADA> entradas;
  QStringList naoACHADAs;
  rEntradasDECLARADAs(form, form, rDeclaracaoDA(form->metaObject()->className()), QString(), entradas, naoACHADAs);
  EXPECT_TRUE(naoACHADAs.isEmpty()) << "declared entries not found: " << naoACHADAs.join(", ").toStdString();
  ASSERT_FALSE(entradas.isEmpty()) << "no declared entry of " << form->metaObject()->className();
  qsizetype cobertas = 0, casos = 0, salvamentos = 0;
  for (const EntradaDECLARADA& e : std::as_const(entradas)) {
    if (c.SoDATAs && e.Tipo == TipoENTRADA::Numero) continue;
    TME* me = e.Me;
    rMostrarNAtela(form, me);
    // Out of the user's reach: switched off, read only, or on no page shown.
    if (!me->isEnabled() || me->isReadOnly() || !me->isVisible()) continue;
    ++cobertas;
    const QString original = me->rTexto();
    for (const ValorERRADO& v : rValoresERRADOs(e))
      for (const SaidaENTRADA saida : {SaidaENTRADA::Tab, SaidaENTRADA::Enter, SaidaENTRADA::Nenhuma}) {
        const char* comoSAIU = saida == SaidaENTRADA::Tab ? "Tab" : saida == SaidaENTRADA::Enter ? "Enter" : "none";
        SCOPED_TRACE(e.Onde.toStdString() + " '" + v.Teclas.toStdString() + "' left by " + comoSAIU);
        ++casos;
        rMostrarNAtela(form, me);
        me->setFocus();
        me->selectAll();
        QTest::keyClicks(me, v.Teclas);
        const QString mostrado = v.Recusado ? (v.Mostrado.isEmpty() ? v.Teclas : v.Mostrado) : original;
        // No key was dropped, nor any stored text taken away.
        EXPECT_EQ(rUTILmaiusculo(me->rTexto()), rUTILmaiusculo(mostrado));
        usuario.pedidos.clear();
        // Whether the entry was left (Enter in the last entry of a form goes nowhere).
        bool saiu = false;
        const QMetaObject::Connection foco = QObject::connect(
            qApp, &QApplication::focusChanged, [&saiu, me](QWidget* De, QWidget*) { saiu = saiu || De == me; });
        if (saida == SaidaENTRADA::Tab) tecla(me, Qt::Key_Tab, QStringLiteral("\t"));
        if (saida == SaidaENTRADA::Enter) tecla(me, Qt::Key_Return, QStringLiteral("\r"));
        QObject::disconnect(foco);
        // Tab always leaves it; Enter leaves it for the next entry, where there is one.
        saiu = saida == SaidaENTRADA::Tab || saiu || (saida == SaidaENTRADA::Enter && !usuario.pedidos.isEmpty());
        if (v.Recusado && saiu) {
          EXPECT_TRUE(nomeou(me, mostrado)) << "leaving told: " << usuario.textos().join(" | ").toStdString();
          EXPECT_EQ(QApplication::focusWidget(), me) << "the focus did not come back";
        }
        EXPECT_EQ(rUTILmaiusculo(me->rTexto()), rUTILmaiusculo(mostrado));
        if (v.Recusado)
          for (const ManeiraSALVAR& m : maneiras(me)) {
            SCOPED_TRACE(m.Nome.toStdString());
            ++salvamentos;
            usuario.pedidos.clear();
            const QString marca = marcaDAgravacao(barra, universal);
            m.Fazer();
            ticks(2);
            if (m.NomeiaENTRADA)
              EXPECT_TRUE(nomeou(me, mostrado)) << "the save told: " << usuario.textos().join(" | ").toStdString();
            else
              EXPECT_FALSE(usuario.pedidos.isEmpty()) << "the save told nothing";
            EXPECT_EQ(marcaDAgravacao(barra, universal), marca) << "the save wrote the record";
            EXPECT_EQ(rUTILmaiusculo(me->rTexto()), rUTILmaiusculo(mostrado));
          }
        // Back to what was loaded; a form a search or a save changed is loaded again.
        me->rSet(original);
        if (rRetratoFORMULARIO(form->objectName()) != carregado || barra->slot().IdentificadorUNIVERSAL != universal) {
          fechar(form);
          abrirCARREGADO();
          ASSERT_FALSE(HasFatalFailure());
        }
      }
  }
  const QStringList d = rDiferencas(antes, rFotoBANCO(), {});
  EXPECT_TRUE(d.isEmpty()) << c.Nome << ":\n  " << d.join("\n  ").toStdString();
  std::cout << c.Nome << ": " << cobertas << " entries, " << casos << " wrong values left, " << salvamentos
            << " saves refused\n";
  fechar(form);
}

INSTANTIATE_TEST_SUITE_P(Formularios, IdaVOLTArecusas, ::testing::ValuesIn(rCasosRECUSA()),
                         [](const ::testing::TestParamInfo<CasoRECUSA>& i) {
                           return std::string(i.param.Nome) + (i.param.SoDATAs ? "_DatasFireDAC" : "");
                         });

// ---------------------------------------------------------------------------
// A cell left open. In every grid of every form the user types into and whose rows are
// stored, a cell of the stored record is typed over by keys and left open, or closed by
// Enter, Tab or a click on another cell, and the record saved in every way the form
// offers: the bar's button, F2 where the bar takes its keys, the grid's own save button
// where it has one. Each save must leave every table, row by row and column by column, as
// the same typing closed by Enter and saved the same way (the bar's, or the grid's own)
// leaves it. The typed value is looked for in its column too.

namespace {

// The rows of every table by their values alone (without the universal key and the record
// number, which rows written again take anew), each row's text counted.
using ConteudoBANCO = QMap<QString, QMap<QString, int>>;

ConteudoBANCO rConteudoBANCO(const FotoBANCO& Foto) {
  ConteudoBANCO r;
  for (auto t = Foto.cbegin(); t != Foto.cend(); ++t) {
    QMap<QString, int>& linhas = r[t.key()];
    for (const LinhaBANCO& l : t.value().Linhas) {
      QStringList valores;
      for (auto c = l.cbegin(); c != l.cend(); ++c)
        if (c.key() != kUNIVERSAL && c.key() != kNUMERO) valores << c.key() + u'=' + c.value();
      ++linhas[valores.join(QStringLiteral(", "))];
    }
  }
  return r;
}

// The rows one side has more of than the other, a few per table: a row of each side
// paired is told by the columns it differs in, the others whole.
QStringList rDiferencasCONTEUDO(const ConteudoBANCO& Esperado, const ConteudoBANCO& Obtido) {
  QStringList r;
  QStringList tabelas = Esperado.keys();
  for (const QString& t : Obtido.keys())
    if (!tabelas.contains(t)) tabelas << t;
  const auto colunas = [](const QString& Linha) {
    QMap<QString, QString> m;
    for (const QString& par : Linha.split(QStringLiteral(", ")))
      m.insert(par.section(u'=', 0, 0), par.section(u'=', 1));
    return m;
  };
  for (const QString& t : std::as_const(tabelas)) {
    const QMap<QString, int> e = Esperado.value(t), o = Obtido.value(t);
    QStringList faltam, sobram;
    for (auto l = e.cbegin(); l != e.cend(); ++l)
      for (int n = l.value() - o.value(l.key()); n > 0; --n) faltam << l.key();
    for (auto l = o.cbegin(); l != o.cend(); ++l)
      for (int n = l.value() - e.value(l.key()); n > 0; --n) sobram << l.key();
    QStringList ditas;
    while (!faltam.isEmpty() && !sobram.isEmpty()) {
      const QMap<QString, QString> a = colunas(faltam.takeFirst()), b = colunas(sobram.takeFirst());
      QStringList mudadas;
      for (auto c = a.cbegin(); c != a.cend(); ++c)
        if (b.value(c.key()) != c.value())
          mudadas << c.key() + u' ' + c.value() + QStringLiteral(" → ") + b.value(c.key());
      ditas << t + QStringLiteral(" row with ") + mudadas.join(QStringLiteral(", "));
    }
    for (const QString& l : std::as_const(faltam)) ditas << t + QStringLiteral(" row missing: ") + l.left(300);
    for (const QString& l : std::as_const(sobram)) ditas << t + QStringLiteral(" row more: ") + l.left(300);
    r += ditas.mid(0, 4);
    if (ditas.size() > 4) r << QStringLiteral("%1 ... and %2 more rows").arg(t).arg(ditas.size() - 4);
  }
  return r;
}

enum class Fecho { Aberta, Enter, Tab, Clique };
enum class Gravacao { Botao, F2, Grade };

const char* rNome(Fecho F) {
  switch (F) {
  case Fecho::Aberta: return "left open";
  case Fecho::Enter: return "Enter";
  case Fecho::Tab: return "Tab";
  case Fecho::Clique: return "a click on another cell";
  }
  return "";
}
const char* rNome(Gravacao G) {
  switch (G) {
  case Gravacao::Botao: return "the bar's button";
  case Gravacao::F2: return "F2";
  case Gravacao::Grade: return "the grid's own button";
  }
  return "";
}

// A grid of the form as a case types into it: the column and line typed over, and the
// grid's own save button when it has one.
struct GradeDIGITADA {
  QPointer<TSG> Grade;
  QString Nome;
  qint32 Coluna = -1;
  qint32 Linha = 0;  // counted from the first data row; -1: the record has no row there
  QPointer<QToolButton> Salvar;
};

// The fields a calculation line of the grid works out its result from.
QStringList rOperandos(const TSG* G) {
  QStringList r;
  static const QRegularExpression separador(QStringLiteral("[*/+\\-%#]"));
  for (const QString& linha : G->CamposCALCULADOS)
    for (const QString& p : linha.section(u'=', 1).split(separador, Qt::SkipEmptyParts)) r << p.trimmed();
  return r;
}

// Whether the user reaches the widget on the form: nothing around it is hidden but the
// pages of its page controls not shown now.
bool rAoALCANCE(QWidget* F, QWidget* W) {
  for (QWidget* w = W; w && w != F; w = w->parentWidget())
    if (w->isHidden() && !qobject_cast<QStackedWidget*>(w->parentWidget())) return false;
  return true;
}

// The form's own grids the user types into and whose rows are stored, each with the
// column a case types over: a number other columns are worked out from when there is one
// (an item's quantity), else the first number, else the first text, else the first date;
// never a column the row is looked up by, a register's number, or a column whose total
// the form holds to another value (an instalment's value).
QList<GradeDIGITADA> rGradesDIGITAVEIS(QWidget* F) {
  QList<GradeDIGITADA> r;
  for (TSG* g : F->findChildren<TSG*>()) {
    QWidget* w = g->parentWidget();
    while (w && w != F && !w->findChild<TEpcaBARRA*>(QString(), Qt::FindDirectChildrenOnly)) w = w->parentWidget();
    if (w != F || !rAoALCANCE(F, g) || g->SemEDICAO || g->rTabelaGRAVADA().trimmed().isEmpty()) continue;
    const QStringList operandos = rOperandos(g);
    const auto serve = [&](qint32 c, QChar Tipo) {
      const InfoField& f = g->AInfoField[c];
      return f.Vou_Editar && f.Tipo.toUpper() == Tipo && !g->isColumnHidden(c) && g->columnWidth(c) > 1 &&
             !g->COLUNAs.value(c).PULA && !g->COLUNAs.value(c).Totalizar && !g->rColunaDAchaveBUSCA(c) &&
             !f.Campo.trimmed().startsWith(QStringLiteral("NUM_"), Qt::CaseInsensitive) &&
             (g->IsMEMO || rUTILcampoEXISTE(g->rTabelaGRAVADA(), f.Campo.trimmed()));
    };
    qint32 coluna = -1;
    for (qint32 c = g->ColINI; c <= g->ColFIM && coluna < 0; ++c)
      if (serve(c, u'N') && operandos.contains(g->AInfoField[c].Campo.trimmed(), Qt::CaseInsensitive)) coluna = c;
    for (const QChar tipo : {QChar(u'N'), QChar(u'C'), QChar(u'D')})
      for (qint32 c = g->ColINI; c <= g->ColFIM && coluna < 0; ++c)
        if (serve(c, tipo)) coluna = c;
    if (coluna < 0) continue;
    GradeDIGITADA d;
    d.Grade = g;
    const QWidget* frame =
        g->NumRIC >= 0 && g->NumRIC < RICsys.size() ? RICsys[g->NumRIC].Frame.como<QWidget>() : nullptr;
    d.Nome = (frame ? frame->objectName() : g->objectName()) + u'.' + g->AInfoField[coluna].Campo.trimmed();
    d.Coluna = coluna;
    d.Linha = -1;
    for (qint32 l = g->RowINI; l <= g->RowFIM && d.Linha < 0; ++l)
      if (g->rLinhaPREENCHIDA(l)) d.Linha = l - g->RowINI;
    // The grid's own save button, in the frame that holds it.
    if (frame)
      for (QToolButton* b : frame->findChildren<QToolButton*>(QStringLiteral("sbSAVE")))
        if (rAoALCANCE(F, b) && b->isEnabled()) d.Salvar = b;
    r << d;
  }
  return r;
}

// The value a case types: one of two of the column's kind, by the turn.
QString rValorCELULA(const TSG* G, qint32 Coluna, int Vez) {
  const QChar tipo = G->AInfoField[Coluna].Tipo.toUpper();
  if (tipo == u'N') return Vez % 2 ? QStringLiteral("4") : QStringLiteral("3");
  if (tipo == u'D') return Vez % 2 ? QStringLiteral("12/03/2018") : QStringLiteral("11/03/2018");
  const qint32 limite = G->rLimiteTEXTO(Coluna);
  const QString texto = Vez % 2 ? QStringLiteral("CELULA B") : QStringLiteral("CELULA A");
  return limite > 0 && limite < texto.size() ? texto.right(limite) : texto;
}

class IdaVOLTAcelulas : public TesteIDAVOLTA, public ::testing::WithParamInterface<CasoIDAVOLTA> {
public:
  // The cell typed over by keys on the record loaded again, and left as the case says.
  void digitar(QWidget* F, const QString& Chave, const GradeDIGITADA& G, const QString& Texto, Fecho Como) {
    carregar(F, Chave);
    ASSERT_FALSE(HasFatalFailure());
    TSG* g = G.Grade;
    ASSERT_TRUE(g);
    rMostrarNAtela(F, g);
    const QString campo = g->AInfoField[G.Coluna].Campo;
    rClicarCELULA(g, G.Linha, campo);
    for (const QChar c : Texto)
      tecla(QApplication::focusWidget() ? QApplication::focusWidget() : g, c.toUpper().unicode(), QString(c));
    ASSERT_TRUE(qobject_cast<QLineEdit*>(QApplication::focusWidget())) << "no cell editor open";
    switch (Como) {
    case Fecho::Aberta: break;
    case Fecho::Enter: tecla(QApplication::focusWidget(), Qt::Key_Return, QStringLiteral("\r")); break;
    case Fecho::Tab: tecla(QApplication::focusWidget(), Qt::Key_Tab); break;
    case Fecho::Clique: {
      // Another column of the row, or the line below in a grid of one column.
      qint32 outra = g->ColINI;
      while (outra <= g->ColFIM && (outra == G.Coluna || g->isColumnHidden(outra) || g->columnWidth(outra) <= 1))
        ++outra;
      if (outra <= g->ColFIM)
        rClicarCELULA(g, G.Linha, g->AInfoField[outra].Campo);
      else
        rClicarCELULA(g, G.Linha + 1, campo);
      break;
    }
    }
    QCoreApplication::processEvents();
  }
  void gravar(QWidget* F, const GradeDIGITADA& G, Gravacao Como) {
    TEpcaBARRA* b = barraDE(F);
    ASSERT_TRUE(b);
    switch (Como) {
    case Gravacao::Botao: QTest::mouseClick(b->sbSALVAR->sbBOTAO, Qt::LeftButton); break;
    case Gravacao::F2: teclaVIVA(QApplication::focusWidget() ? QApplication::focusWidget() : F, Qt::Key_F2); break;
    case Gravacao::Grade:
      ASSERT_TRUE(G.Salvar);
      QTest::mouseClick(G.Salvar, Qt::LeftButton);
      break;
    }
    ticks(3);
    QCoreApplication::processEvents();
  }
};

}  // namespace

TEST_P(IdaVOLTAcelulas, ACellLeftOpenIsSavedAsAfterEnterByEveryWayOfSaving) {
  const CasoIDAVOLTA& c = GetParam();
  const QString chave = c.Fazer(*this, c.Menu);
  ASSERT_FALSE(HasFailure());
  ASSERT_FALSE(chave.isEmpty());
  QWidget* f = abrir(c.Menu);
  ASSERT_TRUE(f);
  carregar(f, chave);
  ASSERT_FALSE(HasFatalFailure());
  const QList<GradeDIGITADA> grades = rGradesDIGITAVEIS(f);
  if (grades.isEmpty()) {
    std::cout << c.Nome << ": no grid the user types into\n";
    return;
  }
  const bool f2 = barraDE(f)->TECLAsDEfuncaoATIVADAs;
  QStringList cobertas, semLINHA;
  int comparadas = 0;
  for (GradeDIGITADA g : grades) {
    SCOPED_TRACE(g.Nome.toStdString());
    // Where the record has no row the cell typed is a new row's, which may need more than
    // that cell: the grid is passed over when its first save stores nothing.
    const bool novaLINHA = g.Linha < 0;
    if (novaLINHA) g.Linha = 0;
    const QString tabela =
        rUTILtabelaDoSQL(g.Grade->IsMEMO ? g.Grade->TabelaMEMO : g.Grade->rTabelaGRAVADA()).toUpper();
    const QString campo = g.Grade->AInfoField[g.Coluna].Campo.trimmed();
    // The references: the typing closed by Enter, saved by the bar's button and by the
    // grid's own, each value once (after a first save of the other).
    QMap<Gravacao, QMap<int, ConteudoBANCO>> referencias;
    QList<Gravacao> formas{Gravacao::Botao};
    if (f2) formas << Gravacao::F2;
    if (g.Salvar) formas << Gravacao::Grade;
    int vez = 0;
    bool guardou = true;
    for (const Gravacao forma : {Gravacao::Botao, Gravacao::Grade}) {
      if (!formas.contains(forma) || !guardou) continue;
      for (int i = 0; i < 3 && guardou; ++i, ++vez) {
        const QString valor = rValorCELULA(g.Grade, g.Coluna, vez);
        const QMap<QString, int> antes =
            novaLINHA && vez == 0 ? rConteudoBANCO(rFotoBANCO()).value(tabela) : QMap<QString, int>{};
        digitar(f, chave, g, valor, Fecho::Enter);
        ASSERT_FALSE(HasFatalFailure());
        usuario.pedidos.clear();
        gravar(f, g, forma);
        ASSERT_FALSE(HasFatalFailure());
        if (novaLINHA && vez == 0) guardou = rConteudoBANCO(rFotoBANCO()).value(tabela) != antes;
        if (i == 0) continue;
        rAnotarCELULA(g.Grade, campo, valor, g.Nome);
        conferirDIGITADOS(f, chave);
        referencias[forma][vez % 2] = rConteudoBANCO(rFotoBANCO());
      }
    }
    if (!guardou) {
      semLINHA << g.Nome;
      continue;
    }
    cobertas << g.Nome;
    for (const Fecho fecho : {Fecho::Aberta, Fecho::Tab, Fecho::Clique, Fecho::Enter})
      for (const Gravacao forma : std::as_const(formas)) {
        if (fecho == Fecho::Enter && forma != Gravacao::F2) continue;  // the references
        SCOPED_TRACE(std::string(rNome(fecho)) + ", " + rNome(forma));
        const QString valor = rValorCELULA(g.Grade, g.Coluna, vez);
        digitar(f, chave, g, valor, fecho);
        ASSERT_FALSE(HasFatalFailure());
        usuario.pedidos.clear();
        gravar(f, g, forma);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList d = rDiferencasCONTEUDO(
            referencias.value(forma == Gravacao::Grade ? Gravacao::Grade : Gravacao::Botao).value(vez % 2),
            rConteudoBANCO(rFotoBANCO()));
        EXPECT_TRUE(d.isEmpty()) << c.Nome << " " << g.Nome.toStdString() << " typed '" << valor.toStdString() << "', "
                                 << rNome(fecho) << ", " << rNome(forma)
                                 << ", the tables against the same typing closed by Enter:\n  "
                                 << d.join("\n  ").toStdString()
                                 << "\nboxes: " << usuario.textos().join(" | ").toStdString();
        ++vez;
        ++comparadas;
      }
  }
  std::cout << c.Nome << ": " << cobertas.size() << " grid columns typed over (" << cobertas.join(", ").toStdString()
            << "), " << comparadas << " saves compared";
  if (!semLINHA.isEmpty())
    std::cout << "; the record has no row there and a row of that cell alone is not stored: "
              << semLINHA.join(", ").toStdString();
  std::cout << '\n';
  fechar(f);
}

INSTANTIATE_TEST_SUITE_P(Celulas, IdaVOLTAcelulas, ::testing::ValuesIn([] {
                           QList<CasoIDAVOLTA> r;
                           for (const CasoIDAVOLTA& c : rCasos())
                             if (QLatin1String(c.Registro) == QLatin1String("Digitado")) r << c;
                           return r;
                         }()),
                         [](const ::testing::TestParamInfo<CasoIDAVOLTA>& i) { return std::string(i.param.Nome); });
