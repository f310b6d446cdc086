# korva_core_sources(file ...): adds files (relative to the calling folder) to korva_core.
function(korva_core_sources)
  foreach(f ${ARGN})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set_property(GLOBAL APPEND PROPERTY KORVA_CORE_SOURCES ${abs})
  endforeach()
endfunction()

# Called once at the top level after every subsystem folder was read.
function(korva_core_create)
  get_property(srcs GLOBAL PROPERTY KORVA_CORE_SOURCES)
  if(NOT srcs)
    return()
  endif()
  add_library(korva_core STATIC ${srcs})
  target_include_directories(korva_core PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(korva_core PUBLIC
    Qt6::Widgets Qt6::Sql Qt6::PrintSupport
    PkgConfig::QPDF PkgConfig::XLSXWRITER PkgConfig::ICU ${ZINT_LIBRARY} PostgreSQL::PostgreSQL)
  # qpdf's modern smart-pointer interface, without its transition warning.
  target_compile_definitions(korva_core PRIVATE POINTERHOLDER_TRANSITION=4)
  if(TARGET korva_banks)
    target_link_libraries(korva_core PUBLIC korva_banks)
  endif()
endfunction()

# Translations: every translations/*.ts (one pair per subsystem, e.g.
# framework_es.ts, framework_en.ts) is compiled and embedded under :/i18n.
function(korva_core_translations)
  file(GLOB ts_files ${PROJECT_SOURCE_DIR}/translations/*.ts)
  if(NOT ts_files OR NOT TARGET korva_core)
    return()
  endif()
  qt_add_lrelease(korva_core TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(korva_core korva_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})
endfunction()
