# The player's self-hosted files (npm package from the committed lockfile) are staged once into the
# program folder as ${BRV_APP_DIR}/ruffle: the designer's player widget plays movies with them and
# publishing copies them into every site. Targets that need them depend on brv_ruffle_files and
# read the folder from BRV_RUFFLE_DIR.
set(BRV_RUFFLE_SOURCE_DIR ${PROJECT_SOURCE_DIR}/node_modules/@ruffle-rs/ruffle)
set(BRV_RUFFLE_DIR ${BRV_APP_DIR}/ruffle)
file(GLOB brv_ruffle_sources CONFIGURE_DEPENDS
     ${BRV_RUFFLE_SOURCE_DIR}/*.js ${BRV_RUFFLE_SOURCE_DIR}/*.wasm
     ${BRV_RUFFLE_SOURCE_DIR}/LICENSE* ${BRV_RUFFLE_SOURCE_DIR}/package.json)
if(brv_ruffle_sources)
    set(brv_ruffle_staged)
    foreach(source ${brv_ruffle_sources})
        get_filename_component(name ${source} NAME)
        list(APPEND brv_ruffle_staged ${BRV_RUFFLE_DIR}/${name})
    endforeach()
    add_custom_command(OUTPUT ${brv_ruffle_staged}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${BRV_RUFFLE_DIR}
                       COMMAND ${CMAKE_COMMAND} -E copy_if_different ${brv_ruffle_sources} ${BRV_RUFFLE_DIR}
                       DEPENDS ${brv_ruffle_sources}
                       COMMENT "Staging the player files into ${BRV_RUFFLE_DIR}")
    add_custom_target(brv_ruffle_files ALL DEPENDS ${brv_ruffle_staged})
else()
    message(WARNING "node_modules/@ruffle-rs/ruffle is missing: run npm ci; the player is not staged")
    add_custom_target(brv_ruffle_files)
endif()
