#pragma once
// The database of a test made from the system's own table declarations.
//
//   BancoDECLARADO banco({"fOrca", "fIOrca"});
//   ASSERT_TRUE(banco.ok());
//   banco.sql("INSERT INTO FORCA (...) VALUES (?, ?)", {1, "X"});
//   EXPECT_EQ(banco.linhas("SELECT ... FROM FORCA"), ...);
//
// The tables are made once per table set and test program in a template Firebird file,
// by the same creation the schema check runs (rCriarTABELAsql and rCriarINDICEsSQL:
// record number with its generator and trigger, universal key, the declared indexes).
// Each BancoDECLARADO copies that template into the test's program folder, catalogues
// the tables as the schema form does (TabelasSYS), and connects server 0 (an in-memory
// SQLite database, the local work tables) and server 1 (the copy). Tables of the test's
// own that no declaration holds are given as catalogue entries and made the same way.
// Make it after the system's state is prepared (SistemaTest::SetUp); destroyed, it
// disconnects every server.
//
// With the kind IsPARADOX, server 1 is a Paradox main server instead: its data folder
// "paradox/" of the program folder holds a copy of a store whose tables the schema's own
// Paradox creation made (rCriarTABELAparadox and rCriarINDICEsSQL).
#include "app/criatabelas.h"
#include "app/declaracoestabelas.h"
#include "app/tiotable.h"
#include "core/estado/state.h"
#include "data/conexoes.h"
#include "platform/firebird.h"
#include "tests/support/ambiente.h"
#include "tests/support/consultas.h"
#include "tests/support/firebird_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class BancoDECLARADO {
public:
  explicit BancoDECLARADO(const QStringList& Tabelas, const QList<TabelasLIST>& Proprias = {},
                          const QString& NomeARQUIVO = QStringLiteral("dados.fdb"), TTIPOsDADOs Tipo = IsFireBIRD)
      : paradox_(Tipo == IsPARADOX) {
    const QList<TabelasLIST> catalogo = catalogoDE(Tabelas, Proprias);
    if (!erro_.isEmpty()) return;
    const QString modelo = modeloDE(Tabelas, Proprias, catalogo);
    if (!erro_.isEmpty()) return;
    arquivo_ = paradox_ ? DirSYS + QStringLiteral("paradox/TabelasPARADOX.db3") : DirSYS + NomeARQUIVO;
    if (paradox_) QDir().mkpath(DirSYS + QStringLiteral("paradox"));
    QFile::remove(arquivo_);
    if (!QFile::copy(modelo, arquivo_)) {
      falhar(QStringLiteral("cópia do modelo para ") + arquivo_);
      return;
    }
    QFile::setPermissions(arquivo_, QFile::ReadOwner | QFile::WriteOwner);
    TabelasSYS = catalogo;
    usarSERVIDORES(DirSYS + QStringLiteral("paradox/"), arquivo_);
    for (qint32 s : {0, 1}) {
      QString e;
      if (!rConectarSERVIDOR(s, &e)) {
        falhar(QStringLiteral("servidor %1: %2").arg(s).arg(e));
        return;
      }
    }
  }
  ~BancoDECLARADO() { rDesconectarTODOSbancos(); }
  BancoDECLARADO(const BancoDECLARADO&) = delete;
  BancoDECLARADO& operator=(const BancoDECLARADO&) = delete;

  // Whether the copy is connected; otherwise what went wrong (the running test has
  // failed already).
  bool ok() const { return erro_.isEmpty(); }
  const QString& erro() const { return erro_; }
  // The copy in the program folder (server 1's database).
  const QString& arquivo() const { return arquivo_; }

  // Runs a statement on a server with its values bound in order (QDate for dates); a
  // failure fails the running test.
  static void sql(const QString& Texto, const QVariantList& Valores = {}, qint32 Servidor = 1) {
    QSqlQuery q(rConexaoSERVIDOR(Servidor));
    bool ok = Valores.isEmpty() || q.prepare(Texto);
    for (qsizetype i = 0; ok && i < Valores.size(); ++i) q.bindValue(int(i), Valores[i]);
    if (!ok || !(Valores.isEmpty() ? q.exec(Texto) : q.exec()))
      ADD_FAILURE() << Texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // The rows of a select on a server, each row's fields trimmed and joined by "|" (a
  // NULL as ""); one line "<erro> …" when the select fails.
  static QStringList linhas(const QString& Texto, qint32 Servidor = 1) {
    return rLinhasSQL(rConexaoSERVIDOR(Servidor), Texto);
  }

  // The catalogue entries of declared tables, as the schema form makes them.
  static QList<TabelasLIST> catalogo(const QStringList& Tabelas) {
    QList<TabelasLIST> r;
    for (const QString& t : Tabelas)
      if (const DeclaracaoTABELA* d = rDeclaracaoTABELA(t))
        r << rEntradaCATALOGO(d->NOMEdaTABELAsys, d->NOMEdaTABELAusuario, d->Campos, d->Indices);
    return r;
  }

private:
  void falhar(const QString& Texto) {
    erro_ = Texto;
    ADD_FAILURE() << "BancoDECLARADO: " << Texto.toStdString();
  }

  QList<TabelasLIST> catalogoDE(const QStringList& Tabelas, const QList<TabelasLIST>& Proprias) {
    for (const QString& t : Tabelas)
      if (!rDeclaracaoTABELA(t)) {
        falhar(QStringLiteral("nenhuma declaração de ") + t);
        return {};
      }
    return catalogo(Tabelas) + Proprias;
  }

  // The template of this table set: made on first use, kept while the program runs.
  QString modeloDE(const QStringList& Tabelas, const QList<TabelasLIST>& Proprias, const QList<TabelasLIST>& Catalogo) {
    static QTemporaryDir pasta;
    static QMap<QString, QString> feitos;
    QStringList chave = Tabelas;
    for (const TabelasLIST& t : Proprias) chave << t.Tabela + u'(' + QString::number(t.CAMPOS.size()) + u')';
    const QString nome = (paradox_ ? QStringLiteral("paradox:") : QString()) + chave.join(u',');
    if (const auto i = feitos.constFind(nome); i != feitos.constEnd()) return i.value();

    QString e;
    if (!pasta.isValid() || (!paradox_ && !prepareFirebirdForTests(&e))) {
      falhar(QStringLiteral("Firebird: ") + e);
      return {};
    }
    // CTest runs each test in a process of its own: a Firebird template made by one
    // process of this build of the program serves the others.
    const QString compartilhado = paradox_ ? QString() : modeloCOMPARTILHADO(Catalogo);
    if (!compartilhado.isEmpty() && QFileInfo::exists(compartilhado)) {
      feitos.insert(nome, compartilhado);
      return compartilhado;
    }
    const QString modeloPASTA = pasta.filePath(QStringLiteral("modelo%1/").arg(feitos.size() + 1));
    const QString f = paradox_ ? modeloPASTA + QStringLiteral("TabelasPARADOX.db3")
                               : pasta.filePath(QStringLiteral("modelo%1.fdb").arg(feitos.size() + 1));
    if (!paradox_ && !platform::createFirebirdDatabase(f, kTestUser, kTestPassword, &e)) {
      falhar(QStringLiteral("criação de ") + f + QStringLiteral(": ") + e);
      return {};
    }
    // The creation reads the catalogue and the server list: the test's own come back
    // afterwards.
    const QList<REGservidores> servidores = ServidoresSYS;
    const QList<TabelasLIST> tabelas = TabelasSYS;
    const bool reiniciar = ReiniciarSYS;
    rDesconectarBANCO(1);
    TabelasSYS = Catalogo;
    usarSERVIDORES(modeloPASTA, f);
    QString falha;
    if (!rConectarSERVIDOR(1, &e)) falha = QStringLiteral("servidor 1: ") + e;
    for (const TabelasLIST& t : Catalogo) {
      if (!falha.isEmpty()) break;
      const bool criada =
          paradox_ ? rCriarTABELAparadox(1, t.Tabela, t.Tabela) : rCriarTABELAsql(1, t.Tabela, t.Tabela);
      if (!criada || !rCriarINDICEsSQL(1, t.Tabela, t.Tabela, ArrayString{}))
        falha = QStringLiteral("criação da tabela ") + t.Tabela;
    }
    rDesconectarBANCO(1);
    ServidoresSYS = servidores;
    TabelasSYS = tabelas;
    ReiniciarSYS = reiniciar;
    if (!falha.isEmpty()) {
      falhar(falha);
      return {};
    }
    feitos.insert(nome, f);
    if (!compartilhado.isEmpty()) publishSharedTestFile(f, QFileInfo(compartilhado).fileName());
    return f;
  }

  // The shared name of this catalogue's template: named after the catalogue's whole
  // content, in the folder the test processes of this build share.
  static QString modeloCOMPARTILHADO(const QList<TabelasLIST>& Catalogo) {
    const QString pasta = sharedTestFolder();
    if (pasta.isEmpty()) return {};
    QCryptographicHash h(QCryptographicHash::Sha1);
    const auto mais = [&h](const QString& t) { h.addData((t + u'\x1f').toUtf8()); };
    for (const TabelasLIST& t : Catalogo) {
      mais(t.Tabela);
      for (const InfoField& c : t.CAMPOS)
        mais(c.Campo + u'|' + c.Tipo + u'|' + c.IsChar + u'|' + QString::number(c.Tamanho) + u'|' +
             QString::number(c.Decimais) + u'|' + QString::number(c.Campo_Existe) + QString::number(c.AutoCodigo));
      for (const InfoIndex& i : t.INDICES) mais(i.NOME_DO_INDICE_COM_TABELA + u'|' + i.CAMPOs.join(u','));
    }
    return pasta + u'/' + QString::fromLatin1(h.result().toHex().left(20)) + QStringLiteral(".fdb");
  }

  // Server 1 on the Firebird file, or the Paradox server of the data folder.
  void usarSERVIDORES(const QString& Pasta, const QString& Arquivo) const {
    if (paradox_)
      servidoresPARADOXdeTESTE(Pasta);
    else
      servidoresDEteste(Arquivo, kTestUser, kTestPassword);
  }

  bool paradox_ = false;
  QString arquivo_;
  QString erro_;
};
