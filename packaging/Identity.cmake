# What the game is called, who makes it and where players find it, written
# once here for every file of the installation (the AppStream metadata, the
# desktop entry, the Debian package's control fields and copyright, the
# Windows resources and installer) and for the program's own texts: a
# release sets them here. The changelog keeps the names each past release
# was made under.
set(TIKIRAMA_PRODUCT "Tikirama Slots")
set(TIKIRAMA_APP_ID com.example.tikirama)
set(TIKIRAMA_VENDOR "Example Island Games")
set(TIKIRAMA_EMAIL orders@example.com)
set(TIKIRAMA_CONTACT "${TIKIRAMA_VENDOR} <${TIKIRAMA_EMAIL}>")
set(TIKIRAMA_HOMEPAGE https://www.example.com/)
# The homepage as the About box's contact list writes it: the host alone.
string(REGEX REPLACE "^[a-z]+://([^/]+).*$" "\\1" TIKIRAMA_HOMEPAGE_HOST "${TIKIRAMA_HOMEPAGE}")

# The game's name, for every text of the program that names it.
add_compile_definitions(TIKIRAMA_PRODUCT="${TIKIRAMA_PRODUCT}")
