#!/bin/sh
# boleto-linha --pdf as support staff call it: the slip is written, its text carries the
# digitable line the tool prints, its barcode reads back as the tool's barcode, and a
# refused title leaves no file.
set -eu
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

out=$("$tool" --pdf "$dir/s.pdf" banco=341 CodigoAgencia=0057 NumeroConta=12345 Carteira=110 \
      NossoNumero=12345678 CodigoCedente=12345 DigitoCodigoCedente=7 vencimento=10/03/2026 \
      valor=1234.56 NomeSacado="Cliente Exemplo" NomeCedente="Transportes Korva")
linha=$(printf '%s\n' "$out" | sed -n 's/^LinhaDigitavel: //p')
codigo=$(printf '%s\n' "$out" | sed -n 's/^CodigoBarras: //p')
[ "$linha" = "34191.10121 34567.880058 71234.570001 1 13810000123456" ]
texto=$(pdftotext "$dir/s.pdf" - | tr -s ' \n' '  ')
case "$texto" in *"$linha"*) ;; *) echo "digitable line missing"; exit 1 ;; esac
case "$texto" in *"Cliente Exemplo"*) ;; *) echo "payer missing"; exit 1 ;; esac
pdftoppm -r 300 -gray -singlefile "$dir/s.pdf" "$dir/p"
lido=$(zbarimg --quiet --raw -Sdisable -Si25.enable "$dir/p.pgm")
[ "$lido" = "$codigo" ]

if "$tool" --pdf "$dir/r.pdf" banco=229 vencimento=10/03/2026 valor=1.00 2>/dev/null; then
    echo "refused title accepted"; exit 1
fi
[ ! -e "$dir/r.pdf" ]
