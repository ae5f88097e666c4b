# add_layer(NAME DIR [USES layer...]) makes a library of every source under DIR but main.cpp.
#
# Its headers are reached as "NAME/...", through a folder that holds nothing but a link to DIR.
# A target therefore sees only the layers that it links, and any other include fails to compile.
function(add_layer name dir)
  cmake_parse_arguments(LAYER "" "" "USES" ${ARGN})
  get_filename_component(dir ${dir} ABSOLUTE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(REMOVE_ITEM sources ${dir}/main.cpp)

  set(include_dir ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${dir} ${include_dir}/${name} SYMBOLIC)

  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${include_dir})
  target_link_libraries(${name} ${scope} ${LAYER_USES})
endfunction()

# Links the whole game. Component types register themselves and are named only by content, so the
# linker must keep the objects that no code refers to.
function(link_game target)
  target_link_libraries(${target} PRIVATE app)
  foreach(layer ${GAME_LAYERS})
    get_target_property(type ${layer} TYPE)
    if(type STREQUAL STATIC_LIBRARY)
      set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    endif()
  endforeach()
  add_dependencies(${target} resources)
  if(SALON_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tools/sanitize/keep_libraries.cpp)
  endif()
endfunction()

set(GAME_LAYERS engine device core shell cloud library marketing salon_model salon_play app)
