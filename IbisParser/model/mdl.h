// A [Model]: one buffer, with its thresholds, supplies, I-V tables and waveforms.
#pragma once

#include "IbisParser/model/add_submdl.h"
#include "IbisParser/model/algmod.h"
#include "IbisParser/model/crv.h"
#include "IbisParser/model/drvsh.h"
#include "IbisParser/model/ext.h"
#include "IbisParser/model/mdlemi.h"
#include "IbisParser/model/mspec.h"
#include "IbisParser/model/ramp.h"
#include "IbisParser/model/rcvth.h"
#include "IbisParser/model/sinfo.h"
#include "IbisParser/model/wvfrm.h"
#include "IbisParser/syntax/limits.h"

inline namespace ibis {

enum class Polarity : int { NotGiven = 0, Invalid = 1, NonInverting = 2, Inverting = 3 };
enum class Enable : int { NotGiven = 0, Invalid = 1, ActiveHigh = 2, ActiveLow = 3 };

/// Whether a [Diff Pin] uses a model or a model selector. The whole-file checks find that out.
enum class DifferentialRole : int { Differential = 0, SingleEnded = 1, Unknown = 2 };

} // namespace ibis

/// Whatever the file does not give is null or empty.
struct MDL {
    MDL* next = nullptr;
    char name[kMaxName + 1]{};
    IO_TYPE type = IO_TYPE::NotGiven;
    Polarity polarity = Polarity::NotGiven;
    Enable enable = Enable::NotGiven;
    Owned<double> vinl;
    Owned<double> vinh;
    Owned<RNG> cComp;
    Owned<RNG> cCompPullup;
    Owned<RNG> cCompPulldown;
    Owned<RNG> cCompPowerClamp;
    Owned<RNG> cCompGndClamp;
    Owned<double> vmeas;
    Owned<double> cref;
    Owned<double> rref;
    Owned<double> vref;
    Owned<double> crefDiff;
    Owned<double> rrefDiff;
    Owned<RNG> temperatureRange;
    Owned<RNG> voltageRange;
    Owned<RNG> pullupReference;
    Owned<RNG> pulldownReference;
    Owned<RNG> powerClampReference;
    Owned<RNG> gndClampReference;
    Owned<RNG> externalReference;
    Owned<RNG> ttGnd;
    Owned<RNG> ttPower;
    Owned<DRVSH> driverSchedule;
    Owned<MSPEC> spec;
    Owned<RCVTH> receiverThresholds;
    Owned<SINFO> seriesOn; ///< the [On] state of a switch, or all of a Series model
    Owned<SINFO> seriesOff;
    List<ADD_SUBMDL> addedSubmodels;
    Owned<CRV> pulldown;
    Owned<CRV> pullup;
    Owned<CRV> gndClamp;
    Owned<CRV> powerClamp;
    Owned<RNG> rGnd;
    Owned<RNG> rPower;
    Owned<RNG> rac;
    Owned<RNG> cac;
    Owned<RAMP> ramp;
    List<WVFRM> risingWaveforms;
    List<WVFRM> fallingWaveforms;
    Owned<EXT> externalModel;
    Owned<ALGMOD_LIST> algorithmicModel;
    Owned<CRV> issoPullup;
    Owned<CRV> issoPulldown;
    Owned<MDLEMI> emi;
    bool referenced = false;
    DifferentialRole differentialRole = DifferentialRole::Unknown;
};

extern "C" {

/// The model being read; null outside one.
extern MDL* gCurrentModel;

/// The waveform that the open [Composite Current] belongs to; null outside one.
extern WVFRM* gLastRiseFallParsed;
}

// ---- Reading

/// An empty model. 1, or 0 after a program bug.
int MDL_New(Owned<MDL>* model);

/// Opens a model at [Model].
void MDL_Init();

/// Reads a line of the open model.
void MDL_ReceiveLine(LINE_TYPE type, KEYWORD_ID keyword, const char* text);

/// Closes the keyword that was open in the model. Checks and closes the model too, unless `next`
/// still belongs to it.
void MDL_Fini(KEYWORD_ID next);

inline namespace ibis {

/// Sets the keyword that MDL_Fini closes next.
void setModelKeyword(Key keyword);

} // namespace ibis

/// The checks at the end of a model: what its Model_type needs, and what it may not have.
void s_Fini(const MDL* model);

void MDL_AddLink(MDL* model, MDL* next);
void MDL_Free(MDL* model);
void MDL_FreeList(MDL* list);

// ---- Questions, about the first model of exactly that name

/// The name of a Model_type; null for one that is missing or not valid.
void MDL_FindTypeName(IO_TYPE type, const char** name);

/// Also marks the model as referenced. The list may not be empty.
int MDL_NameExists(const char* name, MDL* list);

/// The list may not be empty.
MDL* MDL_FindModel(const char* name, MDL* list);

/// 1 and the Model_type, or 0 when there is no such model.
int MDL_GetType(const MDL* list, const char* name, IO_TYPE* type);

inline namespace ibis {

/// Finds a model of the current record through its index, and marks it as referenced.
MDL* useModel(const char* name);

} // namespace ibis

// ---- Whole-file checks

/// Warns of the first model that nothing refers to.
void MDL_TestMdlReference(const MDL* models);
