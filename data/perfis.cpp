#include "data/perfis.h"

namespace {

using M = ModoEXECUCAO;
using DA = DataACCESS;
using T = EstiloTRANSACAO;
using C = CampoCONEXAO;
using N = NomeTABELA;
using I = PropriedadeINDICE;

constexpr qint32 LimiteADO = 999999;

// Every library the settings offer reaches the database through the same connection:
// each one with a dataset runs statements (the reduced query's included), and those
// that write keep a transaction whole, whatever casing and manner set them apart.
// clang-format off
const std::array<PerfilBIBLIOTECA, 10> Perfis = {{
  // Biblioteca, Nome, query, table, dataset, conexao, cria ao ligar,
  //   execucao, roteada, maiusculo, datas Access, LIKE Access, repete no 0, limite, msg com erro, tipada, texto visivel,
  //   transacao, ordem de fechar,
  //   nome da tabela, filtro, temporaria no 0, cria vazia, indice
  {IsADO, "ADO", "TADOQuery", "TADOTable", true, C::ADOConeccao, false,
   M::PorNOME, true, false, DA::Literal, false, true, LimiteADO, false, false, true,
   T::ComNIVEL, 2,
   N::CommandText, false, true, false, I::PorTIPOdeDADOS},
  {IsBDE, "BDE", "TQuery", "TTable", true, C::Data_BASE, true,
   M::PorPOSICAO, true, false, DA::Literal, true, false, 0, false, false, true,
   T::Simples, 3,
   N::TableName, false, true, false, I::IndexName},
  {IsIBX, "IBX", "TADOQuery", "TADOTable", true, C::Nenhum, false,
   M::PorNOME, true, false, DA::Omitida, false, true, LimiteADO, false, false, true,
   T::Simples, 4,
   N::CommandText, false, false, false, I::IndexName},
  {IsDBX, "dbExpress", "TSQLQuery", "TSQLTable", true, C::SQLConeccao, false,
   M::PorPOSICAO, true, false, DA::Literal, true, false, 0, false, false, true,
   T::ComDESCRITOR, 5,
   N::TableName, false, false, false, I::IndexName},
  {IsZEOS, "ZeosLib", "TZQuery", "TZTable", true, C::zeosConeccao, false,
   M::PorPOSICAO, true, true, DA::Vinculada, false, false, 0, true, true, true,
   T::Simples, 6,
   N::TableNameMAIUSCULO, true, false, false, I::SortedFields},
  {IsIBO, "IBO", "TADOQuery", "TADOTable", true, C::Nenhum, false,
   M::PorNOME, true, false, DA::Literal, false, true, LimiteADO, false, false, true,
   T::Simples, 7,
   N::CommandText, false, true, false, I::IndexName},
  {IsMDO, "MDO", "TQuery", "TTable", true, C::Data_BASE, true,
   M::PorPOSICAO, true, true, DA::Literal, true, false, 0, false, false, true,
   T::Simples, 8,
   N::TableNameMAIUSCULO, false, true, false, I::IndexName},
  {IsABS, "ABS", "", "", false, C::Nenhum, false,
   M::Nenhum, false, false, DA::Vinculada, false, false, 0, false, false, false,
   T::Nenhum, -1,
   N::Nenhum, false, false, false, I::Nenhuma},
  {IsFireDAC, "FireDAC", "TFDQuery", "TFDTable", true, C::FDConeccao, false,
   M::PorPOSICAO, true, false, DA::Literal, true, false, 0, false, true, true,
   T::Simples, 0,
   N::TableName, true, true, false, I::IndexName},
  {IsDATAaccess, "DataAccess", "TClientDataSet", "TClientDataSet", true, C::Nenhum, false,
   M::Filtro, true, false, DA::Vinculada, false, false, 0, false, false, false,
   T::Nenhum, 1,
   N::Nenhum, true, false, true, I::IndexFieldNames},
}};
// clang-format on

}  // namespace

const PerfilBIBLIOTECA& rPerfilBIBLIOTECA(TTIPOsTABLEs Biblioteca) {
  const qint32 n = static_cast<qint32>(Biblioteca);
  return (n >= 0 && n < qint32(Perfis.size())) ? Perfis[n] : Perfis[IsABS];
}

const std::array<PerfilBIBLIOTECA, 10>& rPerfisBIBLIOTECAs() { return Perfis; }

const QList<TTIPOsTABLEs>& rOrdemFECHAMENTO() {
  static const QList<TTIPOsTABLEs> ordem = [] {
    QList<TTIPOsTABLEs> o(9);
    for (const PerfilBIBLIOTECA& p : Perfis)
      if (p.OrdemFECHAR >= 0) o[p.OrdemFECHAR] = p.Biblioteca;
    return o;
  }();
  return ordem;
}
