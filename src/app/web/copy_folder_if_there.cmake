# Copies FROM to TO when FROM exists (the voices, once the game has them).
if(EXISTS "${FROM}")
  file(COPY "${FROM}/" DESTINATION "${TO}")
endif()
