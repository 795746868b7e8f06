// The IBIS reader and checker: all that a host includes.
//
// A file is checked by four calls, in this order:
//
//     INIT();
//     if (PARSE("part.ibs", FILE_TYPE_IBS))
//         TEST(FILE_TYPE_IBS, 0);
//     FINI();
//
// Every problem goes to the message log and reading goes on, so one run reports all of them.
// The reader keeps its state in the process: one thread uses it, for one file at a time.
// Everything here has C linkage, and the header compiles as C.
#pragma once

#include <stdint.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/// The kind of a file, which fixes the extension that its name must carry or receives.
typedef int FILE_TYPE;
enum {
    FILE_TYPE_IBS = 1, ///< component file
    FILE_TYPE_PKG = 2, ///< package file
    FILE_TYPE_EBD = 3, ///< board description file
    FILE_TYPE_AMI = 4  ///< AMI parameter file
};

// ---- Life cycle

/// Opens an empty record for the next file; records nest. 1, or 0 when memory ran out.
int INIT(void);

/// Reads a file into the current record and reports what is wrong with its lines and sections;
/// an AMI parameter file is gathered into gsBuffer instead. 1 when the file was read, with or
/// without errors; 0 when it does not open, when the first keyword of another type of file is not
/// an [IBIS Ver] of 2 to 5, or when memory ran out and ended the read early. A name without a
/// folder is opened in the folder of the last name that had one, and a path that does not open is
/// tried again in lower and in upper case.
int PARSE(const char* path, FILE_TYPE type);

/// Runs the checks that need the whole file: IBIS_Test for a component file, AMI_Test for an AMI
/// parameter file, else EBD_Test(noReferences).
void TEST(FILE_TYPE type, int noReferences);

/// Frees the current record and prints the totals. They count from the loading of the library,
/// so a host that checks several files compares ERRLOG_GetCounts before and after each.
void FINI(void);

/// The whole-file checks of a component file. They read the package files and the AMI parameter
/// files that it needs.
void IBIS_Test(void);

/// The whole-file checks of a board description file. They read the files that its reference
/// designator maps name, unless `noReferences` is non-zero.
void EBD_Test(int noReferences);

/// Checks the AMI parameter file that PARSE read last.
void AMI_Test(void);

/// The text that PARSE gathered from an AMI parameter file, until AMI_Test frees it; else null.
extern char* gsBuffer;

/// Ends and checks a model that its file left open. Call it before TEST, which may read other
/// files.
void EXTERN_Fini(void);

// ---- The message log

/// Sends the messages and the totals to `stream`; null means standard output, as at the start.
void ERRLOG_SetOutputFile(FILE* stream);

/// The counts since the library was loaded. Any of the pointers may be null.
void ERRLOG_GetCounts(uint64_t* bugs, uint64_t* errors, uint64_t* warnings);

/// While non-zero, messages of that level are neither printed nor counted.
void ERRLOG_SuppressBugs(int suppress);
void ERRLOG_SuppressErrors(int suppress);
void ERRLOG_SuppressWarns(int suppress);

/// 1 at the start: cautions are neither printed nor counted.
extern int gbSuppressCautions;

/// 1 at the start: a message begins with its level as a word. 0: with a letter and its code.
extern int gbOldStyleErrors;

// ---- Settings. Each stores whether `flag` is non-zero and returns the stored 1 or 0.
// All are off at the start, except the last three.

/// Lines may be longer than their IBIS version allows, and are read whole.
int PARSE_AllowAnyLineLength(int flag);
extern int gbAllowAnyLineLength;

/// No "Checking ..." banner goes to standard output before each file.
int PARSE_SuppressBanners(int flag);
extern int gbSuppressBanners;

/// Control and 8-bit characters are kept, rather than reported and read as blanks.
int CMN_AllowAnyCharacter(int flag);

/// Any [IBIS Ver] that begins with 2 to 5 is accepted, and read by the rules of version 5.
int HDR_AllowAnyVersion(int flag);

/// The header accepts an [IBIS Ver] of 1.x. PARSE turns such a file away before that.
int HDR_Allow1xVersions(int flag);

/// The [File Name] is checked for its length only.
int HDR_AllowAnyFile_name(int flag);

/// 0 at the start. Non-zero admits Port_type lines in external models and circuits, and has the
/// analog nodes of circuit calls checked for a driver and a receiver.
extern int gbEtcFlag;

/// An I-V table may have more than 100 rows.
int CRV_AllowLargeTables(int flag);

/// The nodes of a board are followed through its reference designator map.
int EBDMDL_AllowRefTesting(int flag);

/// The I-V tables of a model are checked against its waveforms and its test load.
int acdc_SetCheckGate(int flag);

/// Package, pin, C_comp and ramp values are checked for a plausible size.
int chk_SetCheckGate(int flag);

#ifdef __cplusplus
}
#endif
