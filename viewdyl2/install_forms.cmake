# Puts the form templates of FROM (*.PFM) into TO as they are, and nothing else: a template taken
# out of the source leaves the program folder as well.
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO})
file(GLOB forms ${FROM}/*.PFM)
if(forms)
  file(COPY ${forms} DESTINATION ${TO})
endif()
