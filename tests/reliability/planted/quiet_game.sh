#!/bin/sh
# A planted fault for the negative controls: the game started so that it says nothing, as a
# game that forgot to tell of a failed save would; the crash test must miss its message.
exec "$@" --quiet
