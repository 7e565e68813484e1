# SPDX-FileCopyrightText: 2026 Timparo developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The page (tools/build-web): Qt for WebAssembly, which has no speech engine (the browser speaks,
# platform/web), the face carried with only the characters the page shows, the program and Qt
# linked together for size, and the site around the page (web/) instead of a package. The tests
# drive the page from outside.
find_package(Qt6 6.8 REQUIRED COMPONENTS Core Gui Widgets)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)

set(TIMPARO_PLATFORM_SIDE web)
set(TIMPARO_FONTCONFIG OFF)
set(TIMPARO_X11 OFF)
# A browser gives a page no fonts at all; each character of the face is a part of the download.
set(TIMPARO_CARRIES_FACES ON)
set(TIMPARO_CARRIED_FACES_CUT ON)
set(TIMPARO_DELIVERY_FOLDER web)
set(TIMPARO_PACKAGING "")
# WebAssembly has no stack protector, relro or checked functions: its stack and code lie outside
# the memory a program can write.
set(TIMPARO_CHECKED_FUNCTIONS OFF)

# No asyncify: nothing in the page waits in a nested event loop (the feedback ends by a timer and
# the dialogs open with open(); the exit question, the one exec(), is asked by the desktop's
# window alone, a tab asks "leave the page?" instead), and without it the download is a quarter
# smaller and starts sooner. -Oz takes a little more off than -Os; the program runs only in a
# browser's page. emscripten's small allocator, as the program allocates little once its window
# is up: 8 KB smaller, 3 KB with brotli.
set(TIMPARO_WEB_LINK_OPTIONS -Oz -sENVIRONMENT=web -sMALLOC=emmalloc)
# The program's own code for size too, and as bitcode, so that the link optimises it together
# with Qt's (built so by tools/build-web-qt): 59 KB off the .wasm, 10 KB with brotli. Full LTO,
# the kind Qt's libraries are built for.
string(REPLACE "-O3" "-Oz" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
add_compile_options(-flto=full)

# Qt links some of its resources into every program through object libraries of their own,
# which a page that never shows them still downloads. Qt has no supported way to leave one
# resource out: qt_import_plugins takes or leaves whole plugins, and a resource is an object
# library of its module's or plugin's (Qt6::<target>_resources_N, the one holding
# qrc_<name>_init), linked through that target's interface properties. Those are the names
# Qt 6.8's exported CMake files give them, not an interface Qt promises, so they are rewritten
# here, in the one place: the resource is linked where KEEP (a generator expression) holds, and a
# Qt that names it otherwise is told of at configure time.
function(timparo_link_qt_resource qt_target name keep)
    foreach(n RANGE 1 9)
        set(resources ${qt_target}_resources_${n})
        if(TARGET ${resources})
            get_target_property(objects ${resources} IMPORTED_OBJECTS_RELEASE)
            if(objects MATCHES "qrc_${name}_init")
                foreach(property INTERFACE_LINK_LIBRARIES INTERFACE_LINK_OPTIONS INTERFACE_SOURCES)
                    get_target_property(items ${qt_target} ${property})
                    string(REPLACE "$<TARGET_OBJECTS:${resources}>"
                           "$<${keep}:$<TARGET_OBJECTS:${resources}>>" items "${items}")
                    set_target_properties(${qt_target} PROPERTIES ${property} "${items}")
                endforeach()
                return()
            endif()
        endif()
    endforeach()
    message(WARNING "${qt_target}'s resource ${name} was not found among its resources: the page "
                    "links it, and downloads it")
endfunction()
# The platform plugin carries DejaVu Sans and DejaVu Sans Mono (1 MB, half of it with gzip) for
# a program that brings no face. The game brings its own and draws every text in it, so a
# program whose TIMPARO_OWN_FACES is set links the plugin without them; the benchmark's bare
# windows keep them for their line of text.
timparo_link_qt_resource(Qt6::QWasmIntegrationPlugin wasmfonts
                         "$<NOT:$<BOOL:$<TARGET_PROPERTY:TIMPARO_OWN_FACES>>>")
# The macOS style's pictures, which no page shows. (The common style's, which Qt links from its
# own code, are left out of the page's Qt itself: see web/qt/patches/.)
timparo_link_qt_resource(Qt6::Widgets qstyle1 "$<BOOL:OFF>")

# The program linked for size, without Qt's faces (Liberation Sans is carried, assets/).
function(timparo_platform_program target)
    target_link_options(${target} PRIVATE ${TIMPARO_WEB_LINK_OPTIONS})
    set_target_properties(${target} PROPERTIES TIMPARO_OWN_FACES ON)
endfunction()
