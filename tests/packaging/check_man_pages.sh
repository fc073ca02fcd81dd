#!/usr/bin/env bash
# Checks each program's manual page against its own --help: the same
# options (and commands, and exit codes where --help lists them) on both
# sides, and a page that groff renders without a warning.
# Usage: check_man_pages.sh MAN_DIR PROGRAM...
set -euo pipefail

man_dir="$1"; shift
failed=0

fail()
{
    echo "FAIL: $*" >&2
    failed=1
}

# The first word of each entry in --help: lines indented by exactly two blanks.
help_entries()
{
    grep -E '^  [^ ]' | awk '{ print $1 }' | sort -u
}

# The first word of each tagged paragraph in the page's OPTIONS and COMMANDS.
man_entries()
{
    awk '
        /^\.SH / { keep = ($2 == "OPTIONS" || $2 == "COMMANDS"); next }
        keep && tagged { gsub(/\\-/, "-"); print $2; tagged = 0; next }
        keep && /^\.TP/ { tagged = 1 }
    ' "$1" | sort -u
}

help_exit_codes()
{
    sed -n '/^Exit codes:/,$p' | grep -oE '(^|[:;] )[0-9]+ ' | grep -oE '[0-9]+' | sort -u
}

man_exit_codes()
{
    awk '
        /^\.SH / { keep = ($0 ~ /EXIT STATUS/); next }
        keep && tagged { print $2; tagged = 0; next }
        keep && /^\.TP/ { tagged = 1 }
    ' "$1" | sort -u
}

compare()
{
    local what="$1" page="$2" from_help="$3" from_man="$4"
    if [ "$from_help" != "$from_man" ]; then
        fail "$page: $what differ between --help and the manual page"
        diff <(echo "$from_help") <(echo "$from_man") | sed 's/^</  only in --help:/; s/^>/  only in the page:/' | grep only >&2 || true
    fi
}

for program in "$@"; do
    name="$(basename "$program")"
    page="$man_dir/$name.1"
    if [ ! -f "$page" ]; then
        fail "no manual page $page for $name"
        continue
    fi

    failed_before=$failed
    help="$("$program" --help)"
    compare "the options" "$name.1" "$(help_entries <<<"$help")" "$(man_entries "$page")"
    if grep -q '^Exit codes:' <<<"$help"; then
        compare "the exit codes" "$name.1" "$(help_exit_codes <<<"$help")" "$(man_exit_codes "$page")"
    fi

    warnings="$(groff -man -ww -z -Tutf8 "$page" 2>&1)"
    [ -z "$warnings" ] || fail "$name.1: groff warns: $warnings"

    for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" "SEE ALSO"; do
        grep -q "^\.SH \"\?$section\"\?\$" "$page" || fail "$name.1 has no $section section"
    done
    [ "$failed" -ne "$failed_before" ] || echo "$name.1: $(man_entries "$page" | wc -l) entries match --help"
done

exit "$failed"
