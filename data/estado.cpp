#include "data/estado.h"

#include "core/estado/estados.h"
#include "data/conexoes.h"
#include "data/duplicidade.h"
#include "data/fv2.h"

EstadoDADOS DadosESTADO;

TfV2*& fV2 = DadosESTADO.fV2;
bool& ServicosSALDRIXsys = DadosESTADO.ServicosSALDRIXsys;
qint32& EsperaTRAVAsys = DadosESTADO.EsperaTRAVAsys;
qint32& TentativasTRAVAsys = DadosESTADO.TentativasTRAVAsys;
bool& DuplicidadeSEMavisoSYS = DadosESTADO.DuplicidadeSEMavisoSYS;
bool& ConflitoSEMavisoSYS = DadosESTADO.ConflitoSEMavisoSYS;
TQsLIBRARY& QsLIBRARYsys = DadosESTADO.QsLIBRARYsys;
TTsLIBRARY& TsLIBRARYsys = DadosESTADO.TsLIBRARYsys;

namespace {
[[maybe_unused]] const bool registrado = rUTILregistrarESTADO([] {
  // The SQL services of the run are made on first use and go with the state.
  delete DadosESTADO.fV2;
  DadosESTADO = EstadoDADOS{};
});
}  // namespace
