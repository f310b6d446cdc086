#pragma once

// Puts the slip issuance behind the invoice detail screen's "Boleto" button:
// a stored slip is shown again, otherwise the converted title's slip is
// generated (origin "M", today's server date, regenerated and e-mailed).
void InstalaEmissaoBoletoFatura();
