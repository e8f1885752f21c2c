#!/usr/bin/env bash
# usage: tests/no_debug_tools.sh BINARY
# Fails when the binary holds any of a few texts that only the developers' tools have: their log
# lines, stored keys, view paths and captions, theirs and those of their controls on the game's own
# screens. A build without the tools must leave all of them out.
set -euo pipefail

texts=(
  "Debug_DefectReport Success"
  "HandDebugDataSave"
  "debug/DebugSettingScene.qml"
  "DEBUG ▼"
  "手札をすべて表示"
  "メンテナンス再現"
  "デバッグ設定"
  "メンテ再現"
  "記録+10"
  "移行テスト"
  "debug_recordString"
  "通知テスト"
  "期間終了"
)

found=0
for text in "${texts[@]}"; do
  if LC_ALL=C grep -q -a -F -- "$text" "$1"; then
    echo "$1 holds a text of the developers' tools: $text" >&2
    found=1
  fi
done
exit $found
