#!/usr/bin/env bash
# The Windows packages as a user meets them: builds the installer and the zip with CPack in the
# cross build, checks the zip holds the executable alone, then installs under Wine as an
# ordinary user (silently), checks what went where, uninstalls, and checks it is all gone.
# Usage: in-wine-prefix.sh LISTING installer_test.sh WINDOWS_BUILD   (WINEPREFIX set)
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
run() { "$here/wine-run.sh" "$@"; }
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$build" && cpack -G "NSIS;ZIP" >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; fail "cpack could not make the packages"; }
installer=$build/vemba-kidney-1.0.0-win64-setup.exe
zip=$build/vemba-kidney-1.0.0-win64.zip
[ -s "$installer" ] || fail "no installer at $installer"
[ -s "$zip" ] || fail "no zip at $zip"

listing=$(cd "$build" && cmake -E tar tf "$zip")
[ "$listing" = "vemba-kidney.exe" ] || fail "the zip should hold vemba-kidney.exe alone, not: $listing"

prefix=$WINEPREFIX
user_dir="$prefix/drive_c/users/$(id -un)"
program_dir="$user_dir/AppData/Local/Programs/Vemba Kidney"
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Vemba Kidney.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\VembaKidney'

# Installed for this user alone: into the user's own programs folder, with a Start-menu entry
# that starts the program with its icon, and an entry among the user's installed programs.
run "$installer" /S || fail "the installer ended with status $?"
[ -f "$program_dir/vemba-kidney.exe" ] || fail "no program in $program_dir"
[ -f "$program_dir/Uninstall.exe" ] || fail "no uninstaller in $program_dir"
[ -f "$shortcut" ] || fail "no Start-menu entry at $shortcut"
grep -qa "vemba-kidney.exe" "$shortcut" || fail "the Start-menu entry does not name the program"
run reg query "$uninstall_key" /v DisplayName | grep -q "Vemba Kidney" || fail "no entry among the user's installed programs"
run reg query "$uninstall_key" /v UninstallString | grep -q "Uninstall.exe" || fail "the entry does not name the uninstaller"
# Nothing for all users, which would have needed administrator rights.
if run reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\VembaKidney' >/dev/null 2>&1; then
  fail "the installer wrote to the machine's registry"
fi
[ ! -e "$prefix/drive_c/Program Files/Vemba Kidney" ] || fail "the installer wrote to Program Files"

# The uninstaller copies itself aside and works from there, so the test waits for its work to
# be done, not for the program it started.
run "$program_dir/Uninstall.exe" /S || fail "the uninstaller ended with status $?"
for _ in $(seq 600); do
  [ -e "$program_dir" ] || break
  sleep 0.1
done
[ ! -e "$program_dir" ] || fail "the program's folder is still there after uninstalling: $(ls "$program_dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is still there after uninstalling"
if run reg query "$uninstall_key" >/dev/null 2>&1; then fail "the installed-programs entry is still there"; fi
echo "installed and uninstalled under Wine: $(basename "$installer") ($(stat -c %s "$installer") bytes), $(basename "$zip") ($(stat -c %s "$zip") bytes)"
