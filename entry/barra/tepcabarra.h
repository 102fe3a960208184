#pragma once
// TEpcaBARRA: the edit bar of every register form. It shows its commands as picture
// buttons, holds up to two quick-search entries (which stand on the form and are laid
// over the bar's panel pME), takes over the form's function keys, and drives the life
// of the record on screen: loading it into the form's entry controls, clearing,
// saving, deleting, repeating the last values, reloading and the quick search. It
// never names the form's controls: it reaches them through the entry-control
// registry (RICsys) by form name, and keeps its own state in an edit-bar slot of
// EPCAsys (state letter, universal key and record number, table lists).
//
// State letters: "" idle, "L" clearing, "P" loaded, "C" saving a new record, "A"
// saving a change, "E" deleting.
#include "core/types.h"
#include "entry/tconjunto.h"
#include "entry/tsoftbotao.h"

#include <QFrame>
#include <QMap>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class TDigDATA;
class TDigite;
class TQs;

// What was done, and what could not be done after it, when a step that follows a save or
// a delete kept by the database fails (GravacaoFEITA).
inline const QString TextoREGISTROsalvo = QStringLiteral("O  REGISTRO  FOI  SALVO");
inline const QString TextoREGISTROexcluido = QStringLiteral("O  REGISTRO  FOI  EXCLUÍDO");
inline const QString TextoLISTAnaoATUALIZADA = QStringLiteral("A  LISTA  DE  PESQUISA  NÃO  PÔDE  SER  ATUALIZADA");
inline const QString TextoTELAnaoLIMPA = QStringLiteral("A  TELA  NÃO  PÔDE  SER  LIMPA");
inline const QString TextoDEPOISnaoFEITO =
    QStringLiteral("O  QUE  VEM  DEPOIS  DA  GRAVAÇÃO  NÃO  PÔDE  SER  CONCLUÍDO");
inline const QString TextoRECARGAnaoFEITA = QStringLiteral("O  REGISTRO  NÃO  PÔDE  SER  CARREGADO  DE  NOVO");

// The buttons, in their order; bit n of a TBotaoVER is member n.
enum TBotaoEPCA {
  verSALVAR,
  verEXCLUIR,
  verTopRECORD,
  verLastRECORD,
  verPriorRECORD,
  verNextRECORD,
  verCLEAR,
  verRepetirREGs,
  verVIDEO,
  verVIDEO2,
  verGerarPDF,
  verIMPRIMIR,
  verIMPRIMIR2,
  verPRNcodigoBARRA,
  verConfigPRN,
  verATUALIZAR,
  verMENU,
  verEMAIL,
  verSaveAS,
  verCORINGA,
  verOK,
  verCANCELAR
};
using TBotaoVER = TConjunto<TBotaoEPCA>;

class TEpcaBARRA : public QFrame {
  Q_OBJECT
  Q_PROPERTY(bool AutoCODIGO READ getAutoCODIGO WRITE setAutoCODIGO)
  Q_PROPERTY(bool AlterarCAMPOsCHAVEs READ getAlterarCAMPOsCHAVEs WRITE setAlterarCAMPOsCHAVEs)
  Q_PROPERTY(uint BOTOES READ getBOTOESbits WRITE setBOTOESbits)
  Q_PROPERTY(QWidget* DATAnaBARRA1 READ getDATAnaBARRA1w WRITE setDATAnaBARRA1w)
  Q_PROPERTY(QWidget* DATAnaBARRA2 READ getDATAnaBARRA2w WRITE setDATAnaBARRA2w)
  Q_PROPERTY(QWidget* PESQdigite1 READ getPESQdigite1w WRITE setPESQdigite1w)
  Q_PROPERTY(QWidget* PESQdigite2 READ getPESQdigite2w WRITE setPESQdigite2w)
  Q_PROPERTY(QString OutrosINDICEsCADASTRO READ getOutrosINDICEsCADASTRO WRITE setOutrosINDICEsCADASTRO)
  Q_PROPERTY(QString OutrosINDICEsCADASTROnotEMPTY READ getOutrosINDICEsCADASTROnotEMPTY WRITE
                 setOutrosINDICEsCADASTROnotEMPTY)
  Q_PROPERTY(QString OutrosINDICEsPESQUISA READ getOutrosINDICEsPESQUISA WRITE setOutrosINDICEsPESQUISA)
  Q_PROPERTY(QString CamposDOCUMENTO READ getCamposDOCUMENTO WRITE setCamposDOCUMENTO)
  Q_PROPERTY(QStringList TABELAsCADASTRO READ getTABELAsCADASTRO WRITE setTABELAsCADASTRO)
  Q_PROPERTY(QStringList TABELAsPESQUISA READ getTABELAsPESQUISA WRITE setTABELAsPESQUISA)
  Q_PROPERTY(QStringList TABELAsPARAautoCODIGO READ getTABELAsPARAautoCODIGO WRITE setTABELAsPARAautoCODIGO)
public:
  explicit TEpcaBARRA(QWidget* AOwner = nullptr);
  ~TEpcaBARRA() override;

  // ---- the parts
  TSoftBOTAO *sbSALVAR, *sbEXCLUIR, *sbTopRECORD, *sbLastRECORD, *sbPriorRECORD, *sbNextRECORD, *sbCLEAR,
      *sbRepetirREGs, *sbVIDEO, *sbVIDEO2, *sbGerarPDF, *sbIMPRIMIR, *sbIMPRIMIR2, *sbPRNcodigoBARRA, *sbConfigPRN,
      *sbAtualizar, *sbGoTOmenu, *sbEnviarEMAIL, *sbSaveAS, *sbCORINGA, *sbOK, *sbCANCELAR, *sbCHECK;
  QFrame* pME = nullptr;         // the quick-search panel, always shown
  QFrame* pTopLAST = nullptr;    // first and last
  QFrame* pPriorNEXT = nullptr;  // previous and next
  QFrame* pOCULTAR = nullptr;    // hidden, disabled parking place of hidden buttons
  QFrame* pUltimosREGs = nullptr;

  // ---- public fields
  bool PESQautoCODIGO = false;
  bool TECLAsDEfuncaoATIVADAs = true;
  TIPOprocedureMethodKEYdown2 EpcaBARKeyDown;  // the form's key-down handler the bar displaced
  QString NOMEdoFORMULARIO;
  qint32 NUM_EPCA = -1;
  // The option current when the bar was made; its rights and passwords are those of the
  // option of the window the bar stands in now (rNUM_MENU).
  qint32 NUM_MENU = 0;
  ArrayString TABELAautoCODIGO;
  ArrayString RecarregarCADASTRO;
  // The save that is ending leaves the search grid's refresh to the reload of the saved
  // record that follows it, which reads the page in the reload's own transaction.
  bool RefreshNArecarga = false;
  QString OutraCHAVEdelete;
  bool ContinueSAVE = true;
  bool ContinueDEL = true;
  // Further tables whose rows only their own lists write (rows copied in from other
  // documents, say): the bar never writes a row of the header's values into them.
  ArrayString TABELAsSOdeLINHAs;
  // Writes that belong to the saved record besides its rows (the payables an order
  // derives from them): GravarJUNTOm runs inside the save's write scope, after the rows,
  // and its tables join that scope; false undoes the whole save. The load keeps the
  // versions of the rows they write, for the save to compare: a table the load reads
  // anyway by its name alone ("fSubRECEBER"), else by the fields of the index it names,
  // which take the values of the same fields of the record's row ("fPagar;oPEDIDO"), or
  // by pairs of field and field of the record ("fVended;NUM_VENDEDOR=NUM_FUNCIONARIO").
  ArrayString TABELAsJUNTAs;
  TIPOfunctionBOOresult GravarJUNTOm;
  // What goes with a deleted record besides its rows (the open accounts a schedule
  // generated, a person's row in the list of sellers): ApagarJUNTOm runs inside the
  // delete's transaction, once the record's rows are gone, and the tables of
  // TABELAsJUNTAs join that scope; false undoes the whole delete. It takes the deleted
  // row's values from rValorAPAGADO, not from the screen, which may have been typed over.
  TIPOfunctionBOOresult ApagarJUNTOm;
  // A field of the record's row as the running delete found it; empty outside one.
  QString rValorAPAGADO(const QString& Campo) const;
  // The stored record a running save writes over that the form did not load (its key
  // typed over a loaded record, or typed for a new one): the form's lists never change nor
  // delete its rows they did not load. Empty outside such a save.
  QString UniversalSOBRE;
  // The rows of a further table that belong to a record stored without a key of its own
  // whose universal key other records of its table share (the payables one order wrote):
  // the fields and values that find them, true; false when the form cannot tell its rows
  // from the others' (the record then shows none). Run by the load, the record's own row
  // on the form.
  std::function<bool(const QString& Tabela, ArrayString& Campos, ArrayString& Valores)> LinhasSEMchave;

  // ---- hooks (each called only when assigned)
  TipoProcedure EnterSAVE_TOP, EnterSAVE, EnterSAVEjaOK, ExitSAVE;
  TIPOprocedureMETHOD EnterSAVEmTOP, EnterSAVEm, EnterSAVEmjaOK, ExitSAVEm;
  TIPOfunctionBOOresult EXECalterarCHAVE;
  TipoProcedure EnterDEL, EnterDELjaOK, ExitDEL;
  TIPOprocedureMETHOD EnterDELm, EnterDELmjaOK, ExitDELm;
  TipoProcedure AntesCLEAR, DepoisCLEAR;
  TIPOprocedureMETHOD AntesCLEARm, DepoisCLEARm;
  TipoProcedure EnterPESQ, ExitPESQ;
  TIPOprocedureMETHOD EnterPESQm, ExitPESQm;
  TIPOprocedureMETHOD PesquisaMEs;
  // The quick search by the first entry found no record: the form may take the code
  // typed for a new record of its own (true: it did, and nothing more is said).
  TIPOfunctionBOOresult NaoACHOUm;
  TIPOprocedureMETHODstr MoveTO_REG, GoTO_REG;
  TIPOprocedureMETHOD GoTO_FIRST, GoTO_LAST, GoTO_PRIOR, GoTO_NEXT;
  TIPOprocedureMETHOD RefreshGRID;
  TipoProcedure RelVIDEO, RelVIDEO2, RelPDF, RelPRINT, RelPRINT2, RelPRINTcodBARRA, ExecCORINGA, ExecOK, CancelarMAIS,
      EnviarEMAIL;
  TIPOprocedureMETHOD RelVIDEOm, RelVIDEOm2, RelPDFm, RelPRINTm, RelPRINTm2, RelPRINTcodBARRAm, ExecCORINGAm, ExecOKm,
      CancelarMAISm, EnviarEMAILm, SaveASm;

  // ---- binding and layout
  void rInicializacao();
  void FrameRESIZE();
  void pUltimosREGsResize();
  void rGetKEYdown();
  void rEpcaBARKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);

  // ---- the record
  // Loads the record of that universal key (and record number, when given) or, with
  // QsORIGEM, of the key values of QsORIGEM's current row; true when it was found.
  bool rTABELAsTOcontrols(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO, TQs* QsORIGEM);
  bool rTABELAsTOcontrols(const QString& IdentificadorUNIVERSAL, const QString& NumREGISTRO);
  // Saves the record on screen; true exactly when the save completed.
  // The menu option whose rights and passwords the bar checks (rOpcaoDAjanela).
  qint32 rNUM_MENU() const;
  bool rSalvar(bool MenCADASTRO, bool MenALTERACAO, bool MenINCOMPLETO);
  bool rSalvar();
  void rClear();
  // Deletes the record held (its rows in every table, the dependent tables first), in
  // one joint transaction per server; false when nothing was deleted (the user is told
  // why).
  bool rDelete();
  // The same delete of the stored record of that universal key and record number, shown
  // or not (a row of the form's search list): every table of the bar and what the form
  // deletes with it, in one write scope. The form is left as it is.
  bool rExcluirREGISTRO(const QString& Universal, const QString& Numero);
  // The user may delete records of the bar's menu option; when not, told so.
  bool rDireitoEXCLUIR();
  // The right a write of the record on screen needs, as the save asks for it: alter for
  // a stored record (Alterar), with the option's password for it, insert otherwise;
  // refused with the bar's words. Every write of the form's record asks here, whichever
  // button, list or key makes it.
  bool rDireitoGRAVAR(bool Alterar);
  // The same for a write over the record the bar holds now: alter when it was loaded.
  bool rDireitoGRAVAR() { return rDireitoGRAVAR(registroCARREGADO()); }
  // Whether the screen holds the record a load put there (not a new one, nor a copy).
  bool rRegistroCARREGADO() { return registroCARREGADO(); }
  void rPesquisaMEs();
  // What the search entries showed when the form was last loaded or cleared: a search
  // that read nothing puts it back, so that a code typed never stands over the fields of
  // the record the form still holds.
  void anotarPESQUISA();
  void voltarPESQUISA();
  // The row of the record the bar holds (its universal key and record number) as stored,
  // in Qs; false when it is not there or could not be read (rFalhouLOCATE tells which).
  bool rLinhaGUARDADA(TQs& Qs);
  // False, with the user told why, when the numbering could not read the codes (a
  // server that does not answer is told as that): no code is put then.
  bool rAutoCODIGO();
  qint32 rNEXTautoCODIGO();
  void rRecarregarCADASTRO();
  // The loaded record's rows in that table (every table of the record when empty) were
  // written by this workstation outside the bar's save (a grid's own save button, an
  // approval): what the save compares with is read again, so that these writes are not
  // taken for another workstation's.
  void rAnotarVERSOES(const QString& Tabela = QString());
  // A write of this workstation's own to the record on screen outside its save (a grid's
  // own save button): Gravar runs in one write scope over the record's tables and
  // Tabelas, once the record as loaded is found unchanged in the database, and the kept
  // versions of Tabelas are read again after it, in that scope. False when nothing was
  // written: the record changed (the user may load it again) or is being saved at another
  // workstation, or a write failed; the user has been told. A record not loaded (a new
  // one) has nothing to compare: Gravar just runs in the scope.
  bool rGravarNOregistro(const ArrayString& Tabelas, const std::function<bool()>& Gravar);
  // What the user reads when nothing was saved because another workstation deleted the
  // record, or holds it in a save of its own.
  static QString textoEXCLUIDO();
  static QString textoEMgravacao();

  // ---- the buttons' work
  void sbSALVARClick();
  void sbEXCLUIRClick();
  void sbTopRECORDClick();
  void sbLastRECORDClick();
  void sbPriorRECORDClick();
  void sbNextRECORDClick();
  void sbCLEARClick();
  void sbRepetirREGsClick();
  void sbVIDEOClick();
  void sbVIDEO2Click();
  void sbGerarPDFClick();
  void sbIMPRIMIRClick();
  void sbIMPRIMIR2Click();
  void sbPRNcodigoBARRAClick();
  void sbGoTOmenuClick();
  void sbEnviarEMAILClick();
  void sbSaveASClick();
  void sbCORINGAClick();
  void sbOKClick();
  void sbCANCELARClick();
  void sbCHECKClick();

  // ---- properties
  bool getAutoCODIGO() const { return PESQautoCODIGO; }
  void setAutoCODIGO(bool v) { PESQautoCODIGO = v; }
  bool getAlterarCAMPOsCHAVEs() const { return AlteraCAMPOsCHAVEs; }
  void setAlterarCAMPOsCHAVEs(bool v) { AlteraCAMPOsCHAVEs = v; }
  TBotaoVER BOTOES() const { return VerBOTOES; }
  void SetBOTOES(TBotaoVER Value);
  uint getBOTOESbits() const { return VerBOTOES.bits(); }
  void setBOTOESbits(uint v) { SetBOTOES(TBotaoVER::deBITS(v)); }
  // The referenced entry frames; a destroyed frame reads as null.
  TDigDATA* DATAnaBARRA1() const;
  TDigDATA* DATAnaBARRA2() const;
  TDigite* PESQdigite1() const;
  TDigite* PESQdigite2() const;
  void setDATAnaBARRA1(TDigDATA* v);
  void setDATAnaBARRA2(TDigDATA* v);
  void setPESQdigite1(TDigite* v);
  void setPESQdigite2(TDigite* v);
  QWidget* getDATAnaBARRA1w() const;
  QWidget* getDATAnaBARRA2w() const;
  QWidget* getPESQdigite1w() const;
  QWidget* getPESQdigite2w() const;
  void setDATAnaBARRA1w(QWidget* v);
  void setDATAnaBARRA2w(QWidget* v);
  void setPESQdigite1w(QWidget* v);
  void setPESQdigite2w(QWidget* v);
  QString getOutrosINDICEsCADASTRO() const { return OutrosINDICEsCADASTRO; }
  void setOutrosINDICEsCADASTRO(const QString& v) { OutrosINDICEsCADASTRO = v; }
  QString getOutrosINDICEsCADASTROnotEMPTY() const { return OutrosINDICEsCADASTROnotEMPTY; }
  void setOutrosINDICEsCADASTROnotEMPTY(const QString& v) { OutrosINDICEsCADASTROnotEMPTY = v; }
  QString getOutrosINDICEsPESQUISA() const { return OutrosINDICEsPESQUISA; }
  void setOutrosINDICEsPESQUISA(const QString& v) { OutrosINDICEsPESQUISA = v; }
  // ";"-separated fields of the main table that name the document a row was written by
  // (the order or note of an instalment, the schedule of a generated account).
  QString getCamposDOCUMENTO() const { return CamposDOCUMENTO.join(u';'); }
  void setCamposDOCUMENTO(const QString& v) { CamposDOCUMENTO = v.split(u';', Qt::SkipEmptyParts); }
  QStringList getTABELAsCADASTRO() const;
  void setTABELAsCADASTRO(const QStringList& v);
  QStringList getTABELAsPESQUISA() const;
  void setTABELAsPESQUISA(const QStringList& v);
  QStringList getTABELAsPARAautoCODIGO() const { return TABELAautoCODIGO; }
  void setTABELAsPARAautoCODIGO(const QStringList& v) { TABELAautoCODIGO = v; }

  // The bar's slot.
  regEPCA& slot();
  // The key fields of a table reference: the fields of the index it names.
  static ArrayString rCamposCHAVE(const QString& Tabela);
  // The fields a joint table's rows are found by, and the fields of the record's row that
  // give their values (see TABELAsJUNTAs).
  static void rCamposDAjunta(const QString& Referencia, ArrayString& Campos, ArrayString& DoREGISTRO);

protected:
  void resizeEvent(QResizeEvent* Evento) override;
  void showEvent(QShowEvent* Evento) override;

private:
  // The buttons and panels in their layout order, with the bits that show them.
  struct ParteBARRA {
    QWidget* Parte;
    quint32 Bits;  // 0: always shown (pME)
  };
  QList<ParteBARRA> partes() const;
  // Places the shown parts left to right in their order.
  void posicionar();
  // A button of the bar: its picture, hint and click handler.
  TSoftBOTAO* novoBOTAO(QWidget* Pai, const char* Nome, TBotaoBMP Imagem, const QString& Dica,
                        void (TEpcaBARRA::*Acao)());
  // The per-operation password of the bar's menu option.
  bool portao(const QString& Nome) const;
  // A procedure hook, else its method twin, else the message in the small box.
  static void ganchoOUaviso(const TipoProcedure& Rotina, const TIPOprocedureMETHOD& Metodo, const QString& Aviso);
  // The record's load: one table's row offered to the controls not yet filled.
  // Linhas: the fields and values the grids read the table's rows by, when not those.
  void preencherCONTROLES(const QString& Tabela, bool Achou, bool PorUNIVERSAL, qint32 PosOUTRO,
                          const QString& Universal, const std::pair<ArrayString, ArrayString>& Linhas = {});
  // The delete of rDelete and rExcluirREGISTRO; Depois: what the look made when the
  // connection comes back does once it finds the record deleted.
  bool apagarREGISTRO(const QString& Universal, const QString& Numero, const std::function<void(bool)>& Depois);
  // Its deletes, inside the transactions it opens; Achou: the record's row was there to
  // delete.
  bool apagarLINHAs(const QString& Universal, const QString& Numero, bool& Achou);
  // What hangs on the record (app/dependentes.h) is read inside the save's and the
  // delete's write scopes: a delete that would take the user's work is refused in words,
  // and takes every other row that hangs on the record (Apagar false: only looked at);
  // a save that changes the values its rows hang by moves them first. False when
  // nothing may be done (the user was told).
  bool dependentesDAexclusao(const QString& Universal, bool Apagar);
  bool moverDEPENDENTEs();
  // The record a save writes over keeps the numbers no two records share, but those it
  // was found by (Achados); its row is in Linha.
  void manterUNICOs(TQs& Linha, const ArrayString& Achados);
  // No other stored record holds a number of the record saved that no two records share;
  // false, the user told, when one does.
  bool unicosLIVREs();
  // The record's row a delete is removing, field (upper case) by value.
  QMap<QString, QString> LinhaAPAGADA;
  // The writes of a save (its rows, the controls' own saves and their blocks), inside
  // the transactions it opens; false when a write failed.
  bool gravarLINHAs();

  // What the load read of each table of the record, for the save to see whether another
  // workstation stored its rows since: the statement's fields and values, and each row's
  // version (the record version where the server keeps one, the row's values elsewhere)
  // by its NUMREGISTRO.
  struct LinhasLIDAs {
    QString Tabela;
    ArrayString Campos, Valores;
    QString CampoOU, ValorOU;
    QMap<QString, QString> Versoes;
    bool operator==(const LinhasLIDAs&) const = default;
  };
  QList<LinhasLIDAs> LidasCARGA;
  QString UniversalCARGA, NumeroCARGA;
  // The record loaded is a row its document wrote (it names its document, or it was
  // stored without a key of its own): deleted elsewhere, it is not stored again from here.
  bool DocumentoCARGA = false;
  ArrayString CamposDOCUMENTO;
  // Keeps the rows of Tabela the load's query holds (read by that search), or reads them
  // when the query lacks their versions.
  void anotarLIDAs(TQs* Qs, const QString& Tabela, const ArrayString& Campos, const ArrayString& Valores,
                   const QString& CampoOU = {}, const QString& ValorOU = {});
  // Inside the save's transaction: each kept table's rows as they are stored now against
  // those loaded.
  enum class Lidas { Iguais, Alteradas, Excluida, Falhou };
  Lidas lidasIGUAIs();
  // Whether the screen holds the record a load put there (not a new one, nor a copy).
  bool registroCARREGADO();
  // The loaded record as it is stored now: its row gone (Excluida) or, with Versoes, any
  // row changed since the load (Alteradas).
  Lidas estadoCARGA(bool Versoes);
  // A row stored without a universal key (an import, another program) takes one inside
  // the save, found by its row number, and so do the rows of the record's key in the
  // further tables that lack one; false when a write failed.
  bool darUNIVERSAL();
  // The record on screen is no longer the one a load put there.
  void esquecerCARGA();
  // The loaded record's rows as they are stored now, read as the load read them (inside a
  // write scope: as its writes leave them); empty when a read failed.
  QList<LinhasLIDAs> lidasAGORA() { return lidasAGORA(LidasCARGA); }
  // The same for the rows those reads name.
  static QList<LinhasLIDAs> lidasAGORA(QList<LinhasLIDAs> Lidas);
  // A new record as its save has just written it, read inside the save's write scope as a
  // load of it would read it: its universal key, its row number and its rows. Empty when
  // a read failed.
  struct CargaGRAVADA {
    QString Universal, Numero;
    QList<LinhasLIDAs> Lidas;
  };
  CargaGRAVADA cargaDOnovo(const QString& Universal);
  // What a write whose commit got no answer does to the form once the look made when the
  // connection came back finds it kept: while the form still shows the record it loaded
  // then, its rows are taken as the writes left them (Gravadas, when given), so that the
  // next save is this workstation's own over them, typed since or not. A new record
  // (Novo, when given) on a form neither cleared nor loaded since is taken as the record
  // stored, loaded as the writes left it, for the same reason: the next save changes it
  // and never stores it twice. A save or a delete (Feito: what was done, "O  REGISTRO  FOI
  // SALVO") then ends as it would have (the form cleared, the grid refreshed) while the
  // form still shows what it showed then.
  std::function<void(bool)> depoisDAqueda(const QString& Feito, const QList<LinhasLIDAs>& Gravadas = {},
                                          const CargaGRAVADA& Novo = {});
  // How many times the form was cleared (a load clears it first): a record on screen is the
  // one a write was made for only while the count is the same.
  quint64 Limpezas = 0;
  ArrayString PesquisaMOSTRADA;  // see anotarPESQUISA
  // Other rows of the loaded record's table still carry its universal key: rows of one
  // document (its instalments).
  bool outrasLINHAsDAcarga();
  // The load's read of the joint tables it does not read for the form: their rows by the
  // record's row it has just found.
  void anotarJUNTAs();
  // The joint tables the load reads that way, each with the fields and values its rows
  // are found by, given by the record's row in Registro (no versions read).
  QList<LinhasLIDAs> juntasDOregistro(TQs& Registro);
  // Whether the record's own row is stored as the load read it.
  bool registroIGUAL();
  // Tells the user the record changed at another workstation since the load and asks
  // whether to load it again; true when asked to.
  static bool avisarALTERADO();
  // Tells the user another workstation is saving the record.
  static void avisarEMgravacao();

  bool AlteraCAMPOsCHAVEs = true;
  TBotaoVER VerBOTOES;
  qint32 WidthBOTOES = 0;
  bool LastSAVE = false;
  // The save stores the screen as a new record only (the user asked for one after
  // another workstation deleted the record loaded): a record found by its key or another
  // index is never written over.
  bool SoNOVO = false;
  // rClear notes the cleared form (false inside a load, which notes it only when the
  // record was not found).
  bool RetratoAOlimpar = true;
  bool IsRESIZE = false;
  bool EmRESIZE = false;
  QString OutrosINDICEsCADASTRO, OutrosINDICEsCADASTROnotEMPTY, OutrosINDICEsPESQUISA;
  ArrayString OutrosINDEXs, OutrosINDEXsNotEMPTY, OutrosINDEXsPESQ;
  QPointer<TDigDATA> DATAnaBARRAum, DATAnaBARRAdois;
  // The form the bar was built on, whose key preview carries the function keys, also
  // while that form is docked inside another.
  QPointer<QWidget> FormTECLAS;
  QPointer<TDigite> DigitePESQ1, DigitePESQ2;
  friend class LinhaDAlista;
};

// A row this workstation writes through a list (a cell typed into a search list) while a
// form may show it as part of the record it loaded: the write is that form's own, never
// another workstation's change. Made inside the write's scope, before the write, it finds
// the edit bars whose loaded record holds the row as it is stored now; Gravada, after the
// write and still in the scope, reads the row as the write left it; Confirmada, once the
// scope kept it, gives those bars the row's new version and shows the field's stored value
// where their forms show it (a change the program makes, not the user's typing), so that
// the form's save stores that value over it and is not refused. A form whose record
// another workstation stored since its load, or whose entry of the field (one its save
// writes into the table) could not be shown the stored value, keeps what it noted, and
// its save is still refused rather than writing its own value over the list's.
class LinhaDAlista {
public:
  LinhaDAlista(const QString& Tabela, const QString& Universal, const QString& NumREGISTRO);
  ~LinhaDAlista();
  LinhaDAlista(const LinhaDAlista&) = delete;
  LinhaDAlista& operator=(const LinhaDAlista&) = delete;
  void Gravada();
  void Confirmada(const QString& Campo);

private:
  struct Carga {
    QPointer<TEpcaBARRA> Barra;
    QList<TEpcaBARRA::LinhasLIDAs> Lidas;  // what the bar noted of its record
    qsizetype Indice = -1;                 // the table's entry among them
    QString Versao;                        // the row's version as the write left it
  };
  // The row's version read as the bar reads its table's rows; nullopt when not read.
  std::optional<QString> versaoAGORA(const TEpcaBARRA::LinhasLIDAs& Lidas) const;
  // Where the bar's form shows the field of this row: its entries (when they show this
  // row of the table) and the grid rows that carry it. False when an entry whose value the
  // form's save writes into the table's field was left showing another value.
  bool mostrar(TEpcaBARRA& Barra, const TEpcaBARRA::LinhasLIDAs& Lidas, const QString& Campo);

  QString tabela_, universal_, numero_;
  QList<Carga> cargas_;
  std::unique_ptr<TQs> linha_;
};

// What the user reads when a list's own save button is pressed after the record's key
// (Campos) was typed over: its rows hang on the key stored, which only the record's save
// moves.
QString rTextoCHAVEantesDAlista(const ArrayString& Campos);

// The edit bar of the form that holds Controle (the nearest form up its parents that has
// one, in its window); null when there is none.
TEpcaBARRA* rBarraDOcontrole(const QWidget* Controle);
// What a list's own save button writes: Gravar over Tabelas, only over what the form
// loaded when the list sits on a form with an edit bar (TEpcaBARRA::rGravarNOregistro,
// which tells a refusal), else in a write scope of its own (what the servers did not keep
// is told). True when it was kept.
bool rGravarLISTA(TEpcaBARRA* Barra, const ArrayString& Tabelas, const std::function<bool()>& Gravar);
// The key of the record on the screen of the form holding the control: its edit bar's key
// fields and their values as the form's entries hold them. False when there is no such
// bar (the fields and values left empty).
bool rChaveNAtela(const QWidget* Controle, ArrayString& Campos, ArrayString& Valores);
// What a write does to the stored rows it touches: the right it needs.
enum class EscritaREGISTRO {
  Nenhuma,     // nothing stored (or a write that asks its own right, as a record's save)
  Acrescenta,  // only adds rows, of no record stored
  Altera,      // changes, replaces or deletes stored rows, or adds rows to a stored record
  Exclui,      // removes a record
};
// The right a write needs, asked here whichever form, page, list or button makes it: of
// the option of the window the control stands in (NUM_MENU when no option has marked it;
// with -1 that of the bar of the control's form), and of each register or list of
// another option docked between the control and its window (rDireitosACOPLADOs). Insert
// for Acrescenta; alter, then the alter password of the window's option and of each such
// register's own option (rOpcoesACOPLADAs), for Altera; delete for Exclui. Refused with
// the bar's words (true without a log-in).
bool rDireitoDAescrita(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU = -1);
// Its two halves, for a write that cannot show a box at once (a cell whose editor is
// handing its text over): why the rights refuse it (empty: granted), nothing shown or
// asked; and whether, granted, it asks the user a password.
QString rRecusaDAescrita(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU = -1);
bool rEscritaPEDEsenha(const QWidget* Controle, EscritaREGISTRO Escrita, qint32 NUM_MENU = -1);
