#!/usr/bin/env bash
# Every option sorafumi-cli --help names is in its man page's OPTIONS and
# among the completions, the man page reads without a groff warning, and the
# completion offers files after --png.
# usage: options_documented.sh SORAFUMI_CLI MAN_PAGE COMPLETION
set -uo pipefail
cli=$1
man_page=$2
completion=$3
status=0
problem() { echo "$*" >&2; status=1; }

options=$("$cli" --help | grep -oE -- '(^|[ ,])--?[a-z]([a-z0-9-]*[a-z0-9])?' | tr -d ' ,' | sort -u)
[ -n "$options" ] || problem "no options found in --help"

# What the completion offers for the words typed so far (the last one is being completed).
completions() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _sorafumi_cli; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$completion" sorafumi-cli "$@"
}
offered=$(completions -)
described=$(sed -n '/^\.SH OPTIONS/,/^\.SH [^O]/p' "$man_page")

for option in $options; do
  grep -qF -- "$(sed 's/-/\\-/g' <<<"$option")" <<<"$described" || problem "the man page's OPTIONS do not name $option"
  grep -qxF -- "$option" <<<"$offered" || problem "the completion does not offer $option"
done

dir=$(mktemp -d)
touch "$dir/grid.png"
[ "$(cd "$dir" && completions --png gr)" = grid.png ] || problem "the completion does not offer grid.png after --png"
rm -r "$dir"

if command -v man >/dev/null; then
  warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || problem "groff warns about $man_page: $warnings"
fi
exit $status
