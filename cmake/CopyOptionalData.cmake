# Copies the data folders that may not exist yet (pictures, educational
# systems with their subject pictures, which live beside them).
if(EXISTS ${SRC}/img)
  file(COPY ${SRC}/img/ DESTINATION ${DST}/img)
endif()
file(GLOB sed_files ${SRC}/sed/*.sed ${SRC}/sed/*.jpg)
foreach(f ${sed_files})
  file(COPY ${f} DESTINATION ${DST})
endforeach()
