# QCustomPlot's header includes the umbrella headers of Qt's printing and so of all its
# widgets: a source that includes it spends some ten seconds parsing Qt. Those headers are
# parsed once per build instead, into a precompiled header that the chart's code, the
# windows, the program, their tests and benchmarks reuse. (The controls go without: they
# include a few of Qt's widgets each, which costs less than loading the 400 MB of the
# precompiled header. Qt Test stays out of it: it
# defines the test's own folders, which differ from test to test. Sources that include no Qt
# at all are marked to go without: loading the precompiled header costs them more than it
# saves.)
option(KRZYWNIK_PCH "Precompile Qt's and QCustomPlot's headers for the chart's code" ON)

# A target whose one empty source carries the precompiled header for the others. It links
# what they link, so that it is compiled with their flags and definitions: GCC takes a
# precompiled header only where they match, and says so otherwise (CMake adds -Winvalid-pch,
# and the project's checks make warnings errors).
function(krzywnik_pch_donor name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  add_library(${name} STATIC ${PROJECT_SOURCE_DIR}/cmake/pch_donor.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS} <algorithm> <cmath> <functional> <memory> <string> <vector>)
endfunction()
if(KRZYWNIK_PCH)
  # The chart's code and all that builds on it.
  krzywnik_pch_donor(krzywnik_pch_chart HEADERS <qcustomplot.h> <QtWidgets>
    LIBS Qt6::Widgets Qt6::PrintSupport QCustomPlotQt6::QCustomPlotQt6)
endif()

# The target's sources take the precompiled header, but for those named after QT_FREE; with EMPTY_MOCS its AUTOMOC
# file goes without too (a test's moc output is included by its own source, which leaves
# that file empty).
function(krzywnik_use_pch target)
  cmake_parse_arguments(ARG "EMPTY_MOCS" "" "QT_FREE" ${ARGN})
  if(NOT KRZYWNIK_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM krzywnik_pch_chart)
  if(ARG_QT_FREE)
    set_source_files_properties(${ARG_QT_FREE} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  if(ARG_EMPTY_MOCS)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()
