# Makes `folder` reachable from `target` as <name/...>, through a directory that holds nothing but that one link.
function(expose_folder target scope name folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  target_include_directories(${target} ${ARGN} ${scope} ${root})
endfunction()

# add_layer(<name> [<layer or library>...]): the library qv_<name>, from the folder <name> beside the calling file.
# It sees its own headers and those of what it names, so an include that points the wrong way does not compile.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  add_library(qv_${name} STATIC ${sources})
  expose_folder(qv_${name} PUBLIC ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  target_link_libraries(qv_${name} PUBLIC ${ARGN})
endfunction()

# A header-only library of the system. Emscripten must not see the rest of the system's include directory.
function(add_header_library name header)
  find_path(${name}_ROOT ${name}/${header} PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_library(qv_${name} INTERFACE)
  expose_folder(qv_${name} INTERFACE ${name} ${${name}_ROOT}/${name} SYSTEM)
endfunction()
