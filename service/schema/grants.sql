-- Who may run what. Nobody gets table rights: the procedures run with their definer's rights and
-- check the caller themselves (balik.sql).
--
-- brenvale_registration  the account service.conf names (shared by every installation): it may
--                        only register a new installation, which makes that installation's own
--                        account with brenvale_service as its default role.
--   CREATE USER 'brenvale_kayit'@'%' IDENTIFIED BY '...';
--   GRANT brenvale_registration TO 'brenvale_kayit'@'%';
--   SET DEFAULT ROLE brenvale_registration FOR 'brenvale_kayit'@'%';
-- brenvale_service       each installation's own account: the program's procedures, each acting
--                        only on that installation's record.
-- brenvale_operator      an operator's account: the same procedures, and chat_ekle may write an
--                        operator message into any user's chat. Grant it beside brenvale_service.
CREATE ROLE IF NOT EXISTS brenvale_registration;
GRANT EXECUTE ON PROCEDURE balik.kurulum_kaydet TO brenvale_registration;

CREATE ROLE IF NOT EXISTS brenvale_service;
CREATE ROLE IF NOT EXISTS brenvale_operator;
GRANT EXECUTE ON PROCEDURE balik.kullanici_olustur_yeni_12 TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.kullanici_takip_ekle TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.kullanici_ayar_kaydet_1 TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.kullanici_kontrol_2 TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.versiyon_kontrol_2 TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.kullanici_manuel_guncelle TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.chat_durum TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.chat_cagir TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.chat_ekle TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.balik_sayisi_arttir TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.kullanici_resim_gonder TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.oniki_onuc_yildiz_kaydet TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.yardim_cagir TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.resim_cagir_yeni TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.restart_duzenle_3 TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.kullanici_tanimli_restart_kaydet TO brenvale_service;
GRANT EXECUTE ON PROCEDURE balik.chat_ekle TO brenvale_operator;
