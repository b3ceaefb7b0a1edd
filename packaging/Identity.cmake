# Who makes the game and where players find it, written once here for every
# file of the installation (the AppStream metadata, the Debian package's
# control fields and copyright) and for the About box's contact texts: a
# release sets them here. The changelog keeps the names each past release
# was made under.
set(TIKIRAMA_APP_ID com.example.tikirama)
set(TIKIRAMA_VENDOR "Example Island Games")
set(TIKIRAMA_EMAIL orders@example.com)
set(TIKIRAMA_CONTACT "${TIKIRAMA_VENDOR} <${TIKIRAMA_EMAIL}>")
set(TIKIRAMA_HOMEPAGE https://www.example.com/)
# The homepage as the About box's contact list writes it: the host alone.
string(REGEX REPLACE "^[a-z]+://([^/]+).*$" "\\1" TIKIRAMA_HOMEPAGE_HOST "${TIKIRAMA_HOMEPAGE}")
