# The built-in values of the app's settings. An environment variable of the same name overrides each at start.

set(NIMBRA_SETTING_DEFAULTS "")
macro(nimbra_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    string(APPEND NIMBRA_SETTING_DEFAULTS "    {\"${name}\", R\"value(${${name}})value\"},\n")
endmacro()

nimbra_setting(NIMBRA_PORTAL_URL "" "The web portal's base address")
nimbra_setting(NIMBRA_PORTAL_SCRIPT_PATH "/script" "The path of the portal's script endpoint")
nimbra_setting(NIMBRA_PORTAL_SECRET "" "The secret sent with every form to the script endpoint")
nimbra_setting(NIMBRA_IP_SERVICE_URL "" "A service that answers with the caller's public IP address")
nimbra_setting(NIMBRA_MASTER_HOST "" "The master server's host")
nimbra_setting(NIMBRA_MASTER_SECURE "1" "Whether the master and game servers are reached over TLS: 0 or 1")
nimbra_setting(NIMBRA_HOME_URL "" "The product's home site; the portal if empty")
nimbra_setting(NIMBRA_MAKER_URL "" "The maker's site, which has the privacy policy; the portal if empty")
nimbra_setting(NIMBRA_DOWNLOAD_URL "" "The application package; /download/Nimbra.apk on the portal if empty")
nimbra_setting(NIMBRA_STORE_PACKAGE_ID "app.nimbra.client" "The app's id in the app store")
nimbra_setting(NIMBRA_POKER_SCENE "AndroidPoker" "The scene of the Hold'em, Omaha and private poker tables")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${PROJECT_BINARY_DIR}/generated/BuildSettings.h @ONLY)
