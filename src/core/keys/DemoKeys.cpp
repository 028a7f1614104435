/*
 * Supplies the fixed demonstration pairs of nickname and key. GorgeousKeyPieces returns four
 * constant string pieces, and DemoPairs joins them in order into one key, which it pairs with two
 * short keys written inline. The pieces are string_view constants over literals with static
 * storage, so the returned views stay valid for the whole program. DemoPairs builds new strings on
 * every call, so callers can change its result freely.
 */
#include "keys/DemoKeys.h"

namespace {

// Every character is a member of the built-in default text set, so the key holds
// no blank, no control character, no apostrophe and no at sign.
// 993 characters
constexpr std::string_view kPiece1 =
    "FJH/7}wcvjsw#-3R`AdTIo/f[kc[yFNKn/.zlx9+OTu35tpB!0#0E17XZsE~fgxi&P4QCF~YW^y<=Q--"
    "RDGGcF_S?^}93kL.fge|~O=McyNUUCs)fK>y3}B{?rcFoCFJL%HYQCySi|dE!ICpCq&o?:%rRKhk>MA["
    ".jErUR7>MD>jI=}bVe<`HbrMdgT(Zz`6s9wCWtyA2-ZM0NS`8*xkbv+/`gKS*$pu{vJ&P5$rEGCgJpcn"
    "[?p#D6C{)%Tl{R*iF8:`GVhkJBG<!4`2*5lrM;4W{*M,WDvh0$rWsIa`VL,`UO9*a)h^1-ubNK}g|M*T"
    "pFcFd2!%GDG}qwwc]ijl;nVyF!0?lL&s?;]Xn?%T_0oSofSjos[H9*Ti,pn*uToYP6[sFr:dH4{&3N!+"
    "$o9(o8G2ZFgAvqf#:i(Ft/L9;q)ux^rrqr)Ax5b4%vqkmI$XW((gD}}oRKlUWU7?3:G$a}9t6v/*x4`x"
    "AD-0!k)KyFqm5&3VE<&VYU4zqqUBh7f{Q%(]Ua>fNH1MQYN#iS:,0q</H6{l(HCXsfM_k]<#ypc$Q[U5"
    "lgcH16Hc``=2v&fFQb,R)*4!]J!BQi;+y[de$C11drD(6YP:ADBTn$U9=Vl(E]`A:xWWS$SvX%dJUZF%"
    "-ga.P/=ssEigQYin_EETT:tQ9GGw2P%XiD4J?TH_cFs(!iQ_:N)ye=noJexqHCl9_mqh2`#8T:_#1h-3"
    "J.f!%}7q3/aiQu~$w2IZcF,tKp;uU=ty|oZ&]{*Hn%TSdt(NbHAj<z,Fnd^>6sE=$z9+()xs|BV0EIy|"
    "AF?fa-k_uM/aE{UJxN!R#/ZP24;}tY5LyN#NFMygTLhA=Z,9qLM3b+9F#Zd/d;&XC$8Sy?iZuwJ{YlMq"
    "9;iYRAD3|x[L##{[)~x%b30a|(s|(A%hiix-ms/^nIFGqK$VYqO~0b,[e:iv6_l-J`%U_sk}BHrGD|95"
    "GK1X2(>#UT|][ob(.UeZy;:-Lk%kIWsmM";

// 995 characters
constexpr std::string_view kPiece2 =
    "+>j<Kz|)rF*bsscXONsr$ZWkhB.Jr/*jhpCV9IosKnxts/~#*T-<cMC~|Ub]KZ>G_[(Pl]5x&}`V>y2D"
    "6sFLJ#4(ub/UO,54PH&q|cQFjGVqeLXzbYKoZNY(+u`,RF(I7~s{$?M3_:cIyXtfN8L5m;GNqK6ojl1*"
    "%iP%%qJ?}Keun$l!3J5_u&RNKAi]:JC,TXN~1n$tkrvg6CRZ]58Uex[DBb#8M9=$$,Ovtqr&E-i]RXTD"
    "9c{oj:WI{v^cjL9*<YJbfZ0fa}?q.9/<o/|H)U~Uol}k1kH-?!]}2I6AD[ORYxO|s`TfnO)|iKOip[aV"
    ".:&Ab=2+:fiwb##K17uC6.lMY^Hnm)m,<oAVO32y6#Ak7,`GlV?Y2d(pkz9+y[igy4V|Qjrtyc+agxQT"
    "&jIW$2lMTu{}LNbo);S)$E{2o!rbDb`}SjsB0w}I1O&GK+{=7h>fm_$E=~lb(0lC^fu;##BGcZ2>U]ff"
    "5g>N-|yOt/Gg0p#F}vKVK5oPlj?(?&04`my1H}dQKH:efbLUH,75wIxMC.2{wUa~V<tG%hn0u:.}I9^:"
    "DX`S%?9A]Jm%eap3,hOk$_`/.-={0o&wuUr+ddD7X-_u^f?WYmY$wa*ek4$K3sM%V499/O)6lrEx({7C"
    "GYvo)%PN^/s}$g#pg^1!Jc6L(q:q<WPi+R=$D%rY)N{.7!t$1~&kg.M)b6BNQP:Fe`s?Gz`=xL3bIO;r"
    "WWT:>,:VrL,:PwgH0AM1t=mp$+1mFU~^~e9xaBd~+f&Uj4~i1KpRfDtIr43>aEnXVa=&eA8)|Eu?(say"
    "hMw~_[Pccy4pRS!j{|uL+[ulxfrwK,h2fCZP?4z|Z[W)r(55]^NRPx_!15O3r8$:FH8$+LYJ;)-NY*C_"
    "^&,.;c#NWZf[=G3jN38LR5$/m$(<8lCom]^%J]~lT_(_Y^.?iJFb*+a{^RC,%c~>1Cge`GBH)UX%aavC"
    "?3%O($`|lU?n/l,}fK)hCOw}OvZk##L[mTS";

// 995 characters
constexpr std::string_view kPiece3 =
    "7WfsGU_tBe1_Yn:3t{[K-mp=#rNL+?;D5rhq5jREfvD2J)}IEm4FjWhX8Xtw/^6=zxJ#Fqs5ETCH`n>x"
    "2PBQa>>z3U?Q?1hF6uJ*c$iwem]3vSU6$e;f}zg$;-^R4xh6H<|q?;4!!ZWC6:k?BWz%7INPe4jHy1>E"
    "AT`qCw%]LYHFu8fSS,aP!8K4a1q-&{9^L,>VFkz8<sqoAMrBT}<$;~WaLaG?VD1;h[22$*TbI2Vl.fmZ"
    "y3Pjp13gK<!EmhZj8e>|7zxPv4*2VHAT5r,1-t`-6GRj_m:ZS2%9cwm<%4eYJsBIQ>oXBD-*;jj21xwL"
    "Jy7^sIQt(qVH;}<3[Sum=>KJd{=kS-t+c}$bX]0X`&a?nq}C_}NAjTSf=a7CugiIA5*D2?7flUXn/gEU"
    "`B9Dn/p-l<q&1mp8WNG_^bD~?U}&hm^Xt>76FR}~ryd+.`=8P=^j3HTND:XA+_mC>A}c]RyNO>9_>);r"
    "X$_1xw4+m.&YbRA$k~sx3cb[R#sVFDJX<*g8$I&jT;<6`p60u7>faC05<HAs|5>uvU?.x2!r1[h$|zSg"
    "K<i!.v`VrT9SOz{%ro}MUxdj/{ByT1UkAb$uCPP)5${>,6AN#!fE[E26~gWZ1[kLJOV|{fAx~j}RK;kE"
    "5[*R!7bX,/oK%}6.IB,==DaAcN}vO6JX>usX7p%Io=K{:~oaFm[LTG;bo]FoFZM#Ns^Q]N2SQz=KuzpT"
    "T`ZXS])U?=?kzFQt2j/pW]g{X2{4.gUP2xDNC%`J;)[o7u;=R-Ln:2x}})n2LS}t7Q]1fR~&VX~58i8_"
    "G]NyZ0tac7HU1t+KRr?{0urQPbktM3~k}$?x1!(Q7$zE;kP3lBU=~IU2o!T1[=B2Ye3k%q`U`&70W/V#"
    "rgsCcq]P82e`e7I7_E{GTAC.Sm9CB~PnuJ}h*K$]es(;H9`]E/]i<4QB?U9<+IZEpe,5wXa3,ZcYPF/c"
    "$0bt8;Hl2Y3>}b_5s)S[-rNR_GP8,jI%zWz";

// 17 characters
constexpr std::string_view kPiece4 =
    "(.LQ|SSgb#XPN`:ui";

} // namespace

// The views point at string literals, not temporaries, so a caller may keep them as long as it
// likes without copying.
std::array<std::string_view, 4> GorgeousKeyPieces()
{
    // The array's order is the order in which DemoPairs joins the pieces. Swapping two entries
    // would give the third pair a different key.
    return {kPiece1, kPiece2, kPiece3, kPiece4};
}

// Returns a new vector on each call. The first two keys are literals, and the third is built from
// the pieces just before use.
std::vector<NicknameKeyPair> DemoPairs()
{
    std::string gorgeous;
    // Pieces are appended end to end with nothing between them, so the key is exactly their
    // characters in array order.
    for (std::string_view piece : GorgeousKeyPieces()) gorgeous += piece;
    // Each NicknameKeyPair is brace-initialised from its nickname and key. The third key is moved
    // in, which leaves gorgeous valid but unspecified, and it is not used afterwards.
    return {
        {"Bad Example", "Ruth"},
        {"Good Example", "Molzju Sgg sza rse iyhjz (ony'k xcy frpt waq vrh utmbbgix vrv nuzcmu)"},
        {"A Gorgeous One", std::move(gorgeous)},
    };
}
