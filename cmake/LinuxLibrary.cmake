# How the shared object is linked, so that it can live in one process with other models.

set(switches ${CMAKE_CURRENT_LIST_DIR}/host_writable.list)
set(exports ${CMAKE_CURRENT_LIST_DIR}/exports.map)

target_link_options(rq71m40_tx_x64 PRIVATE
    LINKER:--dynamic-list=${switches} LINKER:--version-script=${exports} LINKER:--no-undefined)
set_property(TARGET rq71m40_tx_x64 APPEND PROPERTY LINK_DEPENDS ${switches} ${exports})
