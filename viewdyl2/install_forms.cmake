# Puts the form templates of FROM (*.PFM) into TO as they are, and nothing else: a template taken
# out of the source leaves the program folder as well. STAMP, named by the list of templates,
# becomes the only stamp of its folder, so a list seen before installs again when it comes back.
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO})
file(GLOB forms ${FROM}/*.PFM)
if(forms)
  file(COPY ${forms} DESTINATION ${TO})
endif()
get_filename_component(stamps ${STAMP} DIRECTORY)
file(GLOB old ${stamps}/forms-*.stamp)
if(old)
  file(REMOVE ${old})
endif()
file(TOUCH ${STAMP})
