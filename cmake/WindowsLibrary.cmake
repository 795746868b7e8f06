# What the DLL has that the shared object has not: two exports, a version resource, the OFDM block.

enable_language(RC)

# Beside the text, Windows wants four numbers: the first ones in the text, and then zeros.
string(REGEX MATCHALL "[0-9]+" release_numbers "${RQ71M40_RELEASE}.0.0.0.0")
list(SUBLIST release_numbers 0 4 release_numbers)
# The resource compiler would read the month of "2025.09" as octal.
list(TRANSFORM release_numbers REPLACE "^0+([0-9]+)$" "\\1")
list(JOIN release_numbers "," release_numbers)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.rc.in version.rc @ONLY)

target_sources(rq71m40_tx_x64 PRIVATE ${CMAKE_CURRENT_LIST_DIR}/exports.def
               ${CMAKE_CURRENT_BINARY_DIR}/version.rc)
target_link_libraries(rq71m40_tx_x64 PRIVATE ofdm)
