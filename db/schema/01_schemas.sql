-- Data schemas, and one schema per routine package (pkg_x.routine()).

CREATE SCHEMA korva;
CREATE SCHEMA korva_fis;
CREATE SCHEMA korva_fin;
CREATE SCHEMA korva_ven;
CREATE SCHEMA korva_mat;
CREATE SCHEMA korva_rh;

CREATE SCHEMA pkg_korva;
CREATE SCHEMA pkg_erro;
CREATE SCHEMA pkg_inconsistencia_contabil;
CREATE SCHEMA pkg_cte_fatura;
CREATE SCHEMA pkg_titulo_receber;
CREATE SCHEMA pkg_remessa;
