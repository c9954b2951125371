#!/usr/bin/env bash
# Makes the stage's first-launch guide video from the game's own stage art: a stickman walks
# onto the stage, a hand taps it and hearts rise, the speakers grow. About six seconds, 540 x 960,
# H.264 in MP4 (no sound track: the dialog plays its own). Run it again to remake it:
#   tools/make_guide_video.sh   (needs ffmpeg with librsvg and libx264)
set -euo pipefail
cd "$(dirname "$0")/.."
art=assets/Images/stage
out=assets/Video/stage_guide.mp4
mkdir -p "$(dirname "$out")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# ffmpeg's librsvg decoder turns each picture into a PNG at the given width.
png() { ffmpeg -hide_banner -loglevel error -y -i "$1" -vf "scale=$3:-1" "$tmp/$2.png"; }
png "$art/bg_1.svg" bg 540
png "$art/stage_1.svg" stage 540
png "$art/stickman_starter_0.svg" stickman 150
png "$art/speaker_1.svg" speaker 100
png "$art/hand.svg" hand 150
png "$art/hand_pressed.svg" pressed 150
png assets/Images/ic_heart.svg heart 64
# The stickman walks in (0-2 s), the hand taps him three times (2-5 s) and hearts rise with each
# tap, the speakers pop up beside him at 4 s.
ffmpeg -hide_banner -loglevel error -y -loop 1 -t 6 -framerate 25 -i "$tmp/bg.png" \
  -i "$tmp/stage.png" -i "$tmp/stickman.png" -i "$tmp/speaker.png" -i "$tmp/hand.png" \
  -i "$tmp/pressed.png" -i "$tmp/heart.png" -filter_complex "
  [0:v]scale=540:960,format=rgba[bg];
  [3:v]split[sp][sp2];
  [6:v]split[h1][h2];
  [bg][1:v]overlay=0:600[a];
  [a][2:v]overlay=x='if(lt(t,2),-160+t*195,230)':y=360[b];
  [b][sp]overlay=x=40:y=520:enable='gte(t,4)'[c];
  [c][sp2]overlay=x=400:y=520:enable='gte(t,4)'[d];
  [d][4:v]overlay=x=330:y=470:enable='between(t,2,5)*lt(mod(t,1),0.5)'[e];
  [e][5:v]overlay=x=330:y=480:enable='between(t,2,5)*gte(mod(t,1),0.5)'[f];
  [f][h1]overlay=x=300:y='300-mod(t,1)*180':enable='between(t,2.5,6)'[g];
  [g][h2]overlay=x=180:y='340-mod(t+0.4,1)*180':enable='between(t,3,6)'[h]" \
  -map "[h]" -c:v libx264 -preset slow -crf 30 -refs 1 -bf 0 -pix_fmt yuv420p -movflags +faststart -an "$out"
ls -l "$out"
