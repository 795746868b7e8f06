// The IBIS-AMI entry points of the transmitter. The header compiles as C.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/// Passes the through response and every aggressor response, in place, through the equalizer and
/// the chip's response. The matrix holds `aggressors` + 1 columns of `row_size` samples, one column
/// after the other. Calls on different threads are independent.
///
/// Returns 1, or 0 after a failure, whose cause goes to standard error. Either way the handle is
/// one to pass to AMI_Close; it is null when the matrix was missing or memory ran out. `*msg` is
/// written only when there is something to say, and is valid until AMI_Close. A parameter that
/// cannot be read is no failure: it keeps its default, and the message says so.
/// `AMI_parameters_in` and `msg` may be null; `AMI_parameters_out` is not used.
long AMI_Init(double* impulse_matrix, long row_size, long aggressors, double sample_interval,
              double bit_time, char* AMI_parameters_in, char** AMI_parameters_out,
              void** AMI_memory_handle, char** msg);

/// Frees what AMI_Init made. The handle may be null. Always returns 1.
long AMI_Close(void* AMI_memory);

#ifdef __cplusplus
}
#endif
