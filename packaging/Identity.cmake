# Who makes the game and where players find it, written once here for every
# file of the installation (the AppStream metadata, the Debian package's
# control fields and copyright): a release sets them here. The changelog
# keeps the names each past release was made under.
set(TIKIRAMA_APP_ID com.example.tikirama)
set(TIKIRAMA_VENDOR "Example Island Games")
set(TIKIRAMA_CONTACT "${TIKIRAMA_VENDOR} <orders@example.com>")
set(TIKIRAMA_HOMEPAGE https://www.example.com/)
