# How a module, its QML and its tests are declared.

set(NIMBRA_PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <ranges>
    <span> <stdexcept> <tuple> <unordered_map> <utility> <variant> <vector>
    <QByteArray> <QColor> <QList> <QMap> <QPointer> <QString> <QStringList> <QUrl> <QVariant>)

# One precompiled header serves every module. All that reuse it must agree on the macros that it saw.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "// For targets that have no source of their own.\n")
add_library(nimbra_precompiled OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(nimbra_precompiled PRIVATE Qt6::Core Qt6::Gui)
target_precompile_headers(nimbra_precompiled PRIVATE ${NIMBRA_PRECOMPILED_HEADERS})

# nimbra_module(<name> [QML <Name>] [DEPENDS <targets>...] [PRIVATE <targets>...])
#
# Makes the static library nimbra_<name> of every source below the current folder but main.cpp.
# With QML, the files in qml/ become the import Nimbra.<Name>.
function(nimbra_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "QML" "DEPENDS;PRIVATE")
    set(target nimbra_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM nimbra_precompiled)
    if(ARG_QML)
        nimbra_qml(${target} ${ARG_QML})
    endif()
endfunction()

# Embeds qml/ in the target as the import Nimbra.<name>, and mirrors it under <build>/qml for qmllint.
function(nimbra_qml target name)
    set(mirror ${PROJECT_BINARY_DIR}/qml/Nimbra/${name})
    file(GLOB files CONFIGURE_DEPENDS qml/*.qml qml/*.qmltypes)
    file(REMOVE_RECURSE ${mirror})
    file(MAKE_DIRECTORY ${mirror})
    set(qmldir "module Nimbra.${name}\n")
    set(embedded)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME fileName)
        cmake_path(GET file STEM type)
        file(CREATE_LINK ${file} ${mirror}/${fileName} SYMBOLIC)
        if(fileName MATCHES "\\.qmltypes$")
            string(APPEND qmldir "typeinfo ${fileName}\ndepends QtQuick\n")
            continue()
        endif()
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND qmldir "singleton ")
        endif()
        string(APPEND qmldir "${type} 1.0 ${fileName}\n")
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${fileName})
        list(APPEND embedded ${file})
    endforeach()
    file(WRITE ${mirror}/qmldir "${qmldir}")
    file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/qmldir CONTENT "${qmldir}")
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/qmldir PROPERTIES QT_RESOURCE_ALIAS qmldir)
    qt_add_resources(${target} ${target}_qml PREFIX /qml/Nimbra/${name}
                     FILES ${embedded} ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
endfunction()

# nimbra_tests(<name> [QML <Name>] [DEPENDS <targets>...])
#
# Makes the program <name>_tests of every source below the current folder. Each test runs in a process of its own.
function(nimbra_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "QML" "DEPENDS")
    set(target ${name}_tests)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE nimbra_testing ${ARG_DEPENDS})
    target_precompile_headers(${target} REUSE_FROM nimbra_testing_precompiled)
    if(ARG_QML)
        nimbra_qml(${target} ${ARG_QML})
    endif()
    gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
