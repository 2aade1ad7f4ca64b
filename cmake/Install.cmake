# The game finds its data at ../share/plomwick from the program, so these folders are fixed below the prefix.
install(TARGETS plomwick DESTINATION bin)
install(DIRECTORY ${DATA}/art ${DATA}/sound ${DATA}/fonts ${SOURCES}/content ${SOURCES}/MetaData
    DESTINATION share/plomwick PATTERN .cache EXCLUDE)
install(FILES ${DATA}/icon.png DESTINATION share/plomwick)
install(FILES packaging/plomwick.desktop DESTINATION share/applications)
install(FILES ${DATA}/icon.png DESTINATION share/pixmaps RENAME plomwick.png)

# The fonts are shipped, and the sound is rendered from the sound font's samples.
foreach(package fonts-mplus fonts-cherrybomb timgm6mb-soundfont)
    if(EXISTS /usr/share/doc/${package}/copyright)
        install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/plomwick/licences RENAME ${package}.txt)
    else()
        install(CODE "message(WARNING \"The licence of ${package} isn't on this system: add it before you pass the game on.\")")
    endif()
endforeach()
