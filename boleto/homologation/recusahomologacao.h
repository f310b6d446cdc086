#pragma once

// Puts the homologation check into the slip issuance: every slip is checked,
// and a homologated account whose slip set-up differs from its recorded key
// gets no slip. In the error-box mode the clerk is told why and sees the
// divergence report; in the exception mode the refusal is raised.
void InstalaValidacaoHomologacao();
