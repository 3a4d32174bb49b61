#!/bin/sh
# Strips a program as Debian's own packages are stripped (dh_strip): the
# symbols, and the .comment and .note sections no one needs at run time.
exec strip --remove-section=.comment --remove-section=.note "$@"
