# Fills <build>/data with everything that the game loads.
set(DATA ${CMAKE_BINARY_DIR}/data)
set(SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(TOOLS ${PROJECT_SOURCE_DIR}/tools)

file(MAKE_DIRECTORY ${DATA})
foreach(folder content MetaData)
    file(CREATE_LINK ${SOURCES}/${folder} ${DATA}/${folder} SYMBOLIC)
endforeach()

file(GLOB_RECURSE art CONFIGURE_DEPENDS ${SOURCES}/art/*)
file(GLOB land_painter CONFIGURE_DEPENDS ${TOOLS}/draw_lands.py ${SOURCES}/content/lands.json)
set(drawn ${CMAKE_BINARY_DIR}/drawn)
set(draw_lands "")
if(EXISTS ${TOOLS}/draw_lands.py)
    set(draw_lands COMMAND ${TOOLS}/draw_lands.py ${drawn})
endif()
add_custom_command(OUTPUT ${DATA}/art/index.json
    ${draw_lands}
    COMMAND ${TOOLS}/build_art.py ${DATA}/art ${SOURCES}/art ${drawn}
    DEPENDS ${art} ${land_painter} ${TOOLS}/build_art.py
    COMMENT "Rendering the art")

add_custom_target(assets ALL DEPENDS ${DATA}/art/index.json)
