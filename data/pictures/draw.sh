#!/bin/sh
# Redraws every picture of the sample bank: the exhibits, the answer icons, the hot-spot marker
# and the login banner. Needs ImageMagick's convert and the DejaVu fonts.
#   sh data/pictures/draw.sh            (writes next to this script)
#   CONVERT=/path/to/convert sh draw.sh (another convert)
# Each picture is described as MVG (ImageMagick's vector drawing language) and rendered by convert.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
CONVERT=${CONVERT:-convert}
command -v "$CONVERT" >/dev/null 2>&1 || { echo "draw.sh: '$CONVERT' not found" >&2; exit 1; }
mkdir -p "$here/exhibits"

# png OUT: renders the MVG drawing read from stdin into an 8-bit PNG without time stamps.
png() {
  "$CONVERT" mvg:- -background white -alpha remove -alpha off -depth 8 -strip -define png:exclude-chunks=date,time "$1"
}

# mono OUT SIZE: the lines read from stdin, drawn as console output in a monospaced font.
mono() {
  awk -v size="$2" '
    { line[NR] = $0; if (length($0) > w) w = length($0) }
    END {
      cw = size * 0.61; lh = int(size * 1.5 + 0.5)
      W = int(w * cw + 52.5); H = NR * lh + 32
      printf "viewbox 0 0 %d %d\n", W, H
      printf "fill white stroke none rectangle 0,0 %d,%d\n", W, H
      printf "fill none stroke \"#a0a0a0\" stroke-width 1 rectangle 5,5 %d,%d\n", W - 6, H - 6
      printf "font DejaVu-Sans-Mono font-size %d stroke none fill black text-anchor start\n", size
      for (i = 1; i <= NR; i++)
        if (line[i] != "") printf "text 22,%d \047%s\047\n", 16 + i * lh - int(lh * 0.3), line[i]
    }' | png "$1"
}

# Shape helpers: each prints MVG for one element. Draw links first so shapes cover their ends.
# link X1 Y1 X2 Y2
link() {
  printf 'stroke black stroke-width 2 fill none line %d,%d %d,%d\n' "$1" "$2" "$3" "$4"
}
# box CX CY W H FILL LABEL: a device drawn as a rectangle with its name in the middle
box() {
  printf 'stroke black stroke-width 2 fill "%s" rectangle %d,%d %d,%d\n' "$5" \
    $(($1 - $3 / 2)) $(($2 - $4 / 2)) $(($1 + $3 / 2)) $(($2 + $4 / 2))
  printf "stroke none fill black font DejaVu-Sans-Bold font-size 15 text-anchor middle text %d,%d '%s'\n" \
    "$1" $(($2 + 5)) "$6"
}
# router CX CY LABEL: a router drawn as a circle
router() {
  printf 'stroke black stroke-width 2 fill "#d6e6f7" circle %d,%d %d,%d\n' "$1" "$2" $(($1 + 30)) "$2"
  printf "stroke none fill black font DejaVu-Sans-Bold font-size 15 text-anchor middle text %d,%d '%s'\n" \
    "$1" $(($2 + 5)) "$3"
}
# note X Y ANCHOR SIZE TEXT: a plain label (ANCHOR is start, middle or end)
note() {
  printf "stroke none fill black font DejaVu-Sans font-size %d text-anchor %s text %d,%d '%s'\n" \
    "$4" "$3" "$1" "$2" "$5"
}
# code X Y SIZE TEXT: a label in the monospaced font
code() {
  printf "stroke none fill black font DejaVu-Sans-Mono font-size %d text-anchor start text %d,%d '%s'\n" \
    "$3" "$1" "$2" "$4"
}

# --- Exhibit 1: two switches, a hub and a router --------------------------------------------
{
  printf 'viewbox 0 0 640 400\nfill white rectangle 0,0 640,400\n'
  link 320 60 170 160;  link 320 60 470 160
  link 170 160 80 255;  link 170 160 190 255;  link 170 160 280 255
  link 80 255 40 345;   link 80 255 120 345;   link 80 255 200 345
  link 470 160 420 255; link 470 160 540 255
  router 320 60 R1
  note 262 64 end 13 G0/0
  note 378 64 start 13 G0/1
  box 170 160 90 40 '#dff0df' SW1
  box 470 160 90 40 '#dff0df' SW2
  box 80 255 80 36 '#fff1c4' Hub1
  box 190 255 70 30 white PC-A
  box 280 255 70 30 white PC-B
  box 40 345 70 30 white PC-C
  box 120 345 70 30 white PC-D
  box 200 345 70 30 white PC-E
  box 420 255 70 30 white PC-F
  box 540 255 70 30 white PC-G
  note 620 390 end 13 'Hub1: repeating hub.  SW1, SW2: switches, default configuration.'
} | png "$here/exhibits/ex01.png"

# --- Exhibit 2: VLAN table of SW1 -------------------------------------------------------------
mono "$here/exhibits/ex02.png" 15 <<'EOF'
SW1# show vlan brief

VLAN  Name          Status   Ports
----  ------------  -------  -----------------------------
1     default       active   Fa0/9, Fa0/10, Fa0/11, Fa0/12
10    SALES         active   Fa0/1, Fa0/2, Fa0/3, Fa0/4
20    ENGINEERING   active   Fa0/5, Fa0/6, Fa0/7, Fa0/8
99    MANAGEMENT    active
EOF

# --- Exhibit 3: spanning tree triangle ----------------------------------------------------------
{
  printf 'viewbox 0 0 640 420\nfill white rectangle 0,0 640,420\n'
  link 320 80 140 300; link 320 80 500 300; link 140 300 500 300
  box 320 80 100 44 '#dff0df' SW2
  box 140 300 100 44 '#dff0df' SW1
  box 500 300 100 44 '#dff0df' SW3
  note 280 128 end 13 G0/1
  note 360 128 start 13 G0/2
  note 170 248 end 13 G0/1
  note 470 248 start 13 G0/1
  note 200 292 start 13 G0/2
  note 440 292 end 13 G0/2
  code 380 62 13 'Priority 32768'
  code 380 80 13 'MAC 00:1a:00:00:00:10'
  code 60 345 13 'Priority 32768'
  code 60 363 13 'MAC 00:1a:00:00:00:30'
  code 420 345 13 'Priority 32768'
  code 420 363 13 'MAC 00:1a:00:00:00:20'
  note 320 405 middle 13 'All links: 1 Gb/s, port cost 4'
} | png "$here/exhibits/ex03.png"

# --- Exhibit 4: routing table of R1 -------------------------------------------------------------
mono "$here/exhibits/ex04.png" 14 <<'EOF'
R1# show route
Codes: C connected, S static, O OSPF, R RIP, D EIGRP

   Destination       AD/Metric   Next hop       Interface
S  0.0.0.0/0         1/0         203.0.113.1    G0/2
C  10.10.1.0/24      0/0         connected      G0/0
C  10.10.2.0/24      0/0         connected      G0/1
C  203.0.113.0/30    0/0         connected      G0/2
O  172.16.0.0/16     110/20      10.10.1.2      G0/0
D  172.16.32.0/20    90/3072     10.10.2.2      G0/1
O  172.16.40.0/22    110/30      10.10.1.2      G0/0
R  172.16.44.0/24    120/2       10.10.2.2      G0/1
EOF

# --- Exhibit 5: two PCs, a switch, a router and a server -----------------------------------
{
  printf 'viewbox 0 0 680 360\nfill white rectangle 0,0 680,360\n'
  link 110 115 260 180; link 110 245 260 180; link 260 180 420 180; link 420 180 600 180
  box 70 115 80 34 white PC1
  box 70 245 80 34 white PC2
  box 260 180 90 40 '#dff0df' SW1
  router 420 180 R1
  box 600 180 90 40 white Server
  code 20 40 13 'IP   172.16.10.130'
  code 20 57 13 'Mask 255.255.255.192'
  code 20 74 13 'GW   172.16.10.126'
  code 20 290 13 'IP   172.16.10.140'
  code 20 307 13 'Mask 255.255.255.192'
  code 20 324 13 'GW   172.16.10.129'
  code 300 222 13 'G0/0'
  code 300 239 13 '172.16.10.129/26'
  code 455 222 13 'G0/1'
  code 455 239 13 '192.0.2.1/24'
  code 555 222 13 '192.0.2.50'
} | png "$here/exhibits/ex05.png"

# --- Exhibit 6: address translations of R1 ------------------------------------------------------
mono "$here/exhibits/ex06.png" 13 <<'EOF'
R1# show nat translations

Pro Inside global     Inside local    Outside local      Outside global
tcp 203.0.113.5:1025  10.1.1.5:49152  198.51.100.20:443  198.51.100.20:443
tcp 203.0.113.5:1026  10.1.1.7:49152  198.51.100.20:443  198.51.100.20:443
udp 203.0.113.5:1027  10.1.1.9:53001  192.0.2.53:53      192.0.2.53:53

Total translations: 3
EOF

# --- Exhibit 7: access list 110 and where it is applied ---------------------------------------
mono "$here/exhibits/ex07.png" 13 <<'EOF'
R1# show access-lists
Extended IP access list 110
    10 deny   tcp 192.168.10.0 0.0.0.255 host 192.168.50.10 eq 23 (12 matches)
    20 permit tcp 192.168.10.0 0.0.0.255 host 192.168.50.10 eq 443 (310 matches)
    30 deny   ip 192.168.10.0 0.0.0.255 192.168.50.0 0.0.0.255 (41 matches)
    40 permit ip any any (5120 matches)

R1# show running-config interface GigabitEthernet0/0
interface GigabitEthernet0/0
 ip address 192.168.10.1 255.255.255.0
 ip access-group 110 in
EOF

# --- Exhibit 8: three 2.4 GHz cells -------------------------------------------------------------
{
  printf 'viewbox 0 0 660 340\nfill white rectangle 0,0 660,340\n'
  printf 'stroke "#2f6db3" stroke-width 2 fill "rgba(47,109,179,0.15)" circle 160,170 270,170\n'
  printf 'stroke "#c0392b" stroke-width 2 fill "rgba(192,57,43,0.15)" circle 330,170 440,170\n'
  printf 'stroke "#27864a" stroke-width 2 fill "rgba(39,134,74,0.15)" circle 500,170 610,170\n'
  box 160 160 64 30 white AP1
  box 330 160 64 30 white AP2
  box 500 160 64 30 white AP3
  note 160 200 middle 14 'Channel 1'
  note 330 200 middle 14 'Channel 3'
  note 500 200 middle 14 'Channel 11'
  note 330 325 middle 13 '2.4 GHz band, 20 MHz channels'
} | png "$here/exhibits/ex08.png"

# --- Answer icons for the grade and review tables (18 x 18, transparent) ----------------------
"$CONVERT" -size 18x18 xc:none -fill none -stroke '#1e9b3a' -strokewidth 3 \
  -draw 'stroke-linecap round stroke-linejoin round polyline 3,10 7,14 15,4' "$here/correct.gif"
"$CONVERT" -size 18x18 xc:none -fill none -stroke '#d42a2a' -strokewidth 3 \
  -draw 'stroke-linecap round line 4,4 14,14 line 14,4 4,14' "$here/incorrect.gif"

# --- Hot-spot marker (24 x 24): a red circle with a cross-hair ----------------------------------
"$CONVERT" -size 24x24 xc:white -fill none -stroke '#d42a2a' -strokewidth 2 \
  -draw 'circle 12,12 12,4' -strokewidth 1 -draw 'line 12,0 12,23' -draw 'line 0,12 23,12' \
  -fill '#d42a2a' -stroke none -draw 'circle 12,12 12,10' -quality 95 -strip "$here/Imageicon.jpg"

# --- Login banner (761 x 73) ----------------------------------------------------------------------
"$CONVERT" -size 73x761 gradient:'#7fb0e0'-'#1d4f8f' -rotate 90 \
  -font DejaVu-Sans-Bold -pointsize 32 -fill white -annotate +24+40 'Quizmere' \
  -font DejaVu-Sans -pointsize 15 -fill '#eef5ff' -annotate +26+62 'Quillmarsh certification practice' \
  -alpha off -depth 8 -strip -define png:exclude-chunks=date,time "$here/banner.png"
