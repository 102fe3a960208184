#pragma once
// The tables of the quote and order forms, for the tests that open them in several
// processes on one database (the test makes the database, the workstations catalogue the
// same tables).
#include <QStringList>

inline QStringList rTabelasPEDIDOS() {
  return {"fAutoCod",       "fOrca",           "fIOrca",        "fOrcaREC",         "fFornePRorca",
          "fEndORCA",       "fMotoristaORCA",  "fOperadorORCA", "fEquipeMONTAorca", "fEquipeDESMONTAorca",
          "fPedi",          "fIPedi",          "fReceber",      "fPediREC",         "fFornePRped",
          "fEndPEDIDO",     "fMotoristaPEDI",  "fOperadorPEDI", "fEquipeMONTAped",  "fEquipeDESMONTAped",
          "fCliente",       "fAgencia",        "fAgenciaCLI",   "fProduto",         "fItensPR",
          "fNumSERIE",      "fEstoqueEXTERNO", "fEmpresa",      "fSenha",           "fISenha",
          "fVended",        "fPagar",          "fMUSICAs",      "fCerimonia1",      "fCerimonia2",
          "fEstiloMUSICAL", "fMotorista",      "fEquipe",       "fFornec",          "fFornePR",
          "fSIOrca",        "fSIPedi"};
}

// The further tables of the client, receivable, payable and schedule forms, for the
// workstations that work on those too.
inline QStringList rTabelasESTACAO() {
  return {"fEndFisc", "fSubRECEBER", "fGrupo", "fNota", "fSubPAGAR", "fProgREC", "fProgPAG"};
}
