# Turns the response data into the constant arrays of the model:
#     cmake -DINPUT=<responses.csv> -DOUTPUT=<responses.inc> -P GenerateResponses.cmake
cmake_minimum_required(VERSION 3.25)

set(columns time T1 T2 T3 T4 T5 T6 T7 T8 T9)
set(points 80)

# The leading blank keeps CMake from wrapping the message.
function(reject problem)
    message(FATAL_ERROR " ${INPUT}:${line_number}: ${problem}")
endfunction()

# Appends the fields of a row, as C++ literals, to the lists values_<column>.
macro(read_row)
    list(LENGTH fields count)
    if(NOT count EQUAL 10)
        reject("expected 10 values, found ${count}")
    endif()
    foreach(column value IN ZIP_LISTS columns fields)
        if(NOT value MATCHES "^[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$"
           OR value GREATER 1e308 OR value LESS -1e308)
            reject("'${value}' in column ${column} is not a finite number")
        endif()
        # As an integer literal it could be octal, or too large.
        if(NOT value MATCHES "[.eE]")
            string(APPEND value ".0")
        endif()
        list(APPEND values_${column} ${value})
    endforeach()
    list(GET fields 0 time)
    if(DEFINED previous_time AND NOT time GREATER previous_time)
        reject("time ${time} does not come after ${previous_time}")
    endif()
    set(previous_time ${time})
endmacro()

file(READ "${INPUT}" text)
# Spreadsheets write a byte order mark.
string(ASCII 239 187 191 byte_order_mark)
string(REGEX REPLACE "^${byte_order_mark}" "" text "${text}")
# These mean something in a CMake list, and nothing in a valid row.
string(REGEX REPLACE "[][;\\]" "?" text "${text}")
string(REPLACE "\n" ";" lines "${text}")

set(line_number 0)
set(header_seen FALSE)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    string(REGEX REPLACE "[ \t]*,[ \t]*" ";" fields "${line}")
    if(header_seen)
        read_row()
    elseif(fields STREQUAL columns)
        set(header_seen TRUE)
    else()
        list(JOIN columns "," header)
        reject("expected the header ${header}")
    endif()
endforeach()

list(LENGTH values_time rows)
if(NOT rows EQUAL points)
    reject("expected ${points} rows, found ${rows}")
endif()

set(code "// Generated from the response data; do not edit.\n")
list(JOIN values_time ", " times)
foreach(n RANGE 1 9)
    list(JOIN values_T${n} ", " response)
    string(APPEND code "static constexpr Table T${n}_m_pdResponse{${response}};\n"
                       "static constexpr Table T${n}_m_pdTimeStamps{${times}};\n")
endforeach()
file(WRITE "${OUTPUT}" "${code}")
