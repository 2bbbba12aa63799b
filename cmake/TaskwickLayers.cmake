# Every include is written from src ("data/uXMLOperate.h"), yet no target has src itself among
# its include folders: each layer library offers only its own folder, through a folder of the
# build tree that holds nothing but a link to it (build/layers/data/data -> src/data). A target
# therefore sees the headers of the layers it links, and of those that their public headers show
# (PUBLIC links), and no others: including a layer a library does not name does not compile.
#
# taskwick_layer_headers(<target> <folder>): <target> offers the headers of src/<folder>.
# taskwick_layer_root(<folder> <variable>): the include folder that shows src/<folder> alone, for
# a target that uses a layer's header without linking its library.
function(taskwick_layer_root folder variable)
  set(root "${CMAKE_BINARY_DIR}/layers/${folder}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${folder}" "${root}/${folder}" SYMBOLIC)
  set(${variable} "${root}" PARENT_SCOPE)
endfunction()

function(taskwick_layer_headers target folder)
  taskwick_layer_root(${folder} root)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
