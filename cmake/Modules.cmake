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
# Makes the static library nimbra_<name> of every source below the current folder but main.cpp and what lies in a
# folder named loaded/, which is for modules that the app loads as it runs.
# With QML, the files in qml/ become the import Nimbra.<Name>.
function(nimbra_module name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "QML" "DEPENDS;PRIVATE")
    set(target nimbra_${name})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/loaded/")
    add_library(${target} STATIC ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${target} REUSE_FROM nimbra_precompiled)
    if(ARG_QML)
        nimbra_qml(${target} ${ARG_QML})
    endif()
endfunction()

# Embeds qml/ in the target as the import Nimbra.<name>, compiled ahead of time, and mirrors it under <build>/qml for
# qmllint and the compiler.
function(nimbra_qml target name)
    set(mirror ${PROJECT_BINARY_DIR}/qml/Nimbra/${name})
    set(prefix /qml/Nimbra/${name})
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
    qt_add_resources(${target} ${target}_qml PREFIX ${prefix} FILES ${embedded} ${CMAKE_CURRENT_BINARY_DIR}/qmldir)
    if(embedded)
        nimbra_qml_compile(${target} ${prefix} ${mirror} ${embedded})
    endif()
endfunction()

# Compiles each QML file to byte code, and its bindings to C++ where the types allow, so that loading a scene neither
# parses nor compiles. The engine takes a compiled file in place of the embedded one at the same path.
function(nimbra_qml_compile target prefix mirror)
    set(cache ${CMAKE_CURRENT_BINARY_DIR}/qmlcache/${target})
    set(compiled)
    set(paths)
    # The embedded files, for the compiler to find a module's neighbours.
    set(qrc "<RCC><qresource prefix=\"${prefix}\">\n")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME fileName)
        string(APPEND qrc "<file alias=\"${fileName}\">${file}</file>\n")
    endforeach()
    string(APPEND qrc "<file alias=\"qmldir\">${mirror}/qmldir</file>\n</qresource></RCC>\n")
    file(CONFIGURE OUTPUT ${cache}/files.qrc CONTENT "${qrc}")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file FILENAME fileName)
        cmake_path(GET file STEM type)
        set(output ${cache}/${type}_qml.cpp)
        add_custom_command(
            OUTPUT ${output}
            COMMAND Qt6::qmlcachegen --resource-path ${prefix}/${fileName} --resource ${cache}/files.qrc
                    -i ${mirror}/qmldir -I ${PROJECT_BINARY_DIR}/qml -o ${output} ${file}
            DEPENDS Qt6::qmlcachegen ${file} ${cache}/files.qrc
            VERBATIM)
        list(APPEND compiled ${output})
        list(APPEND paths ${prefix}/${fileName})
    endforeach()
    list(JOIN paths "\n" paths)
    file(CONFIGURE OUTPUT ${cache}/files.rsp CONTENT "${paths}\n")
    set(loader ${cache}/${target}_qmlcache_loader.cpp) # The compiler knows a loader by this ending.
    add_custom_command(
        OUTPUT ${loader}
        COMMAND Qt6::qmlcachegen --resource-name qmlcache_${target} -o ${loader} @${cache}/files.rsp
        DEPENDS Qt6::qmlcachegen ${cache}/files.rsp
        VERBATIM)
    # The loader registers the files as the program starts, so a library hands its objects on whole to what links it.
    add_library(${target}_qmlcache OBJECT ${compiled} ${loader})
    target_link_libraries(${target}_qmlcache PRIVATE Qt6::Qml)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
        target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}_qmlcache>)
    else()
        target_link_libraries(${target} PRIVATE ${target}_qmlcache)
    endif()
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
