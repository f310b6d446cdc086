-- The helpers of the demonstration data are not part of the company database.
SET client_min_messages = warning;
DROP SCHEMA korva_demo CASCADE;
