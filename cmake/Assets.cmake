# Fills <build>/data with everything that the game loads.
set(DATA ${CMAKE_BINARY_DIR}/data)
set(SOURCES ${PROJECT_SOURCE_DIR}/assets)
set(TOOLS ${PROJECT_SOURCE_DIR}/tools)

file(MAKE_DIRECTORY ${DATA})
foreach(folder content MetaData)
    file(CREATE_LINK ${SOURCES}/${folder} ${DATA}/${folder} SYMBOLIC)
endforeach()

find_file(BODY_FONT Mplus1-Black.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_file(TITLE_FONT CherryBomb-Regular.otf PATHS /usr/share/fonts/opentype/cherrybomb REQUIRED)
configure_file(${BODY_FONT} ${DATA}/fonts/body.otf COPYONLY)
configure_file(${TITLE_FONT} ${DATA}/fonts/title.otf COPYONLY)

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

file(GLOB sound CONFIGURE_DEPENDS ${SOURCES}/sound/*)
add_custom_command(OUTPUT ${DATA}/sound/index.txt
    COMMAND ${TOOLS}/build_sound.py ${DATA}/sound ${SOURCES}/sound
    DEPENDS ${sound} ${TOOLS}/build_sound.py ${TOOLS}/synth.py
    COMMENT "Rendering the sound")

add_custom_target(assets ALL DEPENDS ${DATA}/art/index.json ${DATA}/sound/index.txt)
