#!/usr/bin/env bash
# Makes the game's sound effects and music loops from scratch with sox (and espeak-ng for the
# two voices), as small mono OGG files. Run it again to remake them all:
#   apt-get install sox libsox-fmt-all espeak-ng && tools/make_sounds.sh
set -euo pipefail
cd "$(dirname "$0")/.."
sound=assets/Sound
music=assets/Music
mkdir -p "$sound" "$music"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Each effect is made as WAV in $tmp, then encoded small: 22 kHz mono OGG.
enc() { sox -q "$tmp/$2.wav" -r 22050 -c 1 -C 3 "$1/$2.ogg"; }

# Effects: short, soft and friendly.
sox -q -n "$tmp/Button.wav" synth 0.07 sine 880-620 fade q 0.005 0.07 0.05 gain -6 && enc "$sound" Button
sox -q -n "$tmp/Hit.wav" synth 0.45 sine 880 sine 1320 remix 1,2 fade q 0.005 0.45 0.4 gain -4 && enc "$sound" Hit
sox -q -n "$tmp/c1.wav" synth 0.07 square 988 gain -12
sox -q -n "$tmp/c2.wav" synth 0.28 square 1319 fade q 0 0.28 0.25 gain -12
sox -q "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/Coin.wav" && enc "$sound" Coin
sox -q -n "$tmp/s1.wav" synth 0.05 sine 1319 gain -6
sox -q -n "$tmp/s2.wav" synth 0.16 sine 1760 fade q 0 0.16 0.14 gain -6
sox -q "$tmp/s1.wav" "$tmp/s2.wav" "$tmp/SingleCoin.wav" && enc "$sound" SingleCoin
for n in 440 370 294; do sox -q -n "$tmp/g$n.wav" synth 0.22 triangle $n fade q 0.01 0.22 0.08 gain -6; done
sox -q "$tmp/g440.wav" "$tmp/g370.wav" "$tmp/g294.wav" "$tmp/GameOver.wav" && enc "$sound" GameOver
for n in 523 659 784 1047; do sox -q -n "$tmp/w$n.wav" synth 0.14 pluck $n fade q 0 0.14 0.05 gain -4; done
sox -q "$tmp/w523.wav" "$tmp/w659.wav" "$tmp/w784.wav" "$tmp/w1047.wav" "$tmp/Win.wav" && enc "$sound" Win
sox -q -n "$tmp/Hint.wav" synth 0.35 sine 1200-2400 tremolo 18 60 fade q 0.01 0.35 0.2 gain -8 && enc "$sound" Hint
sox -q -n "$tmp/Spin.wav" synth 0.03 pinknoise highpass 2000 fade q 0 0.03 0.02 gain -6 && enc "$sound" Spin
sox -q -n "$tmp/f1.wav" synth 0.12 pluck 784 gain -4
sox -q -n "$tmp/f2.wav" synth 0.4 pluck 1175 fade q 0 0.4 0.3 gain -4
sox -q "$tmp/f1.wav" "$tmp/f2.wav" "$tmp/SpinFinish.wav" && enc "$sound" SpinFinish
sox -q -n "$tmp/Star.wav" synth 0.5 sine 1568 sine 2352 remix 1,2 fade q 0.002 0.5 0.45 gain -6 && enc "$sound" Star
sox -q -n "$tmp/CardComeIn.wav" synth 0.3 pinknoise bandpass 1500 0.7 fade q 0.12 0.3 0.15 gain -2 && enc "$sound" CardComeIn
sox -q -n "$tmp/t1.wav" synth 0.16 sine 130-70 fade q 0 0.16 0.1
sox -q -n "$tmp/t2.wav" synth 0.16 brownnoise fade q 0 0.16 0.14 gain -10
sox -q -m "$tmp/t1.wav" "$tmp/t2.wav" "$tmp/CardStamp.wav" && enc "$sound" CardStamp
for i in 1 2 3 4 5 6; do
    sox -q -n "$tmp/clap$i.wav" synth 0.05 whitenoise bandpass $((1200 + i * 150)) 0.8 fade q 0 0.05 0.045 pad 0 0.0$((6 + i % 3)) gain -n -3
done
sox -q "$tmp"/clap?.wav "$tmp/Clapping.wav" gain -n -3 && enc "$sound" Clapping
espeak-ng -v en+m3 -s 110 -p 40 -w "$tmp/boy.wav" "wow!"
espeak-ng -v en+f3 -s 110 -p 70 -w "$tmp/girl.wav" "wow!"
sox -q "$tmp/boy.wav" "$tmp/BoyWow.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse && enc "$sound" BoyWow
sox -q "$tmp/girl.wav" "$tmp/GirlWow.wav" silence 1 0.01 1% reverse silence 1 0.01 1% reverse && enc "$sound" GirlWow
sox -q -n "$tmp/b1.wav" synth 0.9 brownnoise fade q 0.005 0.9 0.85 lowpass 900
sox -q -n "$tmp/b2.wav" synth 0.9 whitenoise tremolo 23 90 fade q 0.2 0.9 0.6 highpass 3000 gain -14
sox -q -m "$tmp/b1.wav" "$tmp/b2.wav" "$tmp/Firework.wav" && enc "$sound" Firework
sox -q -n "$tmp/u1.wav" synth 0.25 sine 400-1200 fade q 0.01 0.25 0.02 gain -8
sox -q -n "$tmp/u2.wav" synth 0.4 pluck 1047 pluck 1319 pluck 1568 remix 1,2,3 fade q 0 0.4 0.3 gain -4
sox -q "$tmp/u1.wav" "$tmp/u2.wav" "$tmp/Upgrade.wav" && enc "$sound" Upgrade

# Music: gentle loops of plucked chords (level pages) and the stage song's three parts.
loop() {  # name tempo-seconds-per-note notes...
    local name=$1 step=$2
    shift 2
    local parts=()
    for n in "$@"; do
        sox -q -n "$tmp/n$n-$step.wav" synth "$step" pluck "$n" fade q 0 "$step" "$(echo "$step / 2" | bc -l)" gain -10
        parts+=("$tmp/n$n-$step.wav")
    done
    sox -q "${parts[@]}" "$tmp/$name.wav" && enc "$music" "$name"
}
loop Background 0.3 262 330 392 330 220 262 330 262 175 220 262 220 196 247 294 247 \
    262 330 392 330 220 262 330 262 175 220 262 220 196 247 294 392
loop StageSong 0.25 392 494 587 494 330 392 494 392 262 330 392 330 294 370 440 370
loop StageSong2 0.2 440 554 659 554 440 554 659 880 494 622 740 622 494 622 740 988
loop StageSong3 0.16 523 659 784 1047 784 659 523 659 587 740 880 1175 880 740 587 740
ls -la "$sound" "$music"
