#!/bin/sh
# Desktops that follow the freedesktop autostart-on-mount convention offer to run this file
# when the disc is inserted, and ask the reader first. It starts the menu from the disc's own
# folder; the menu finds its cdmenu folder beside itself, whatever the current folder is.
disc=$(dirname "$0")
exec "$disc/bitrama-dvd" "$@"
