-- The program's account may run the procedures of balik.sql and nothing else: no table rights.
-- Grant the role to the account and make it its default role:
--   GRANT brenvale_service TO 'user'@'host'; SET DEFAULT ROLE brenvale_service FOR 'user'@'host';
CREATE ROLE IF NOT EXISTS brenvale_service;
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
