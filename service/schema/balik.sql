-- The reference service: the tables and stored procedures the program calls.
-- Load as an administrator: mariadb < balik.sql, then grants.sql. Text is kept in latin5, the
-- character set the program's connection speaks.
--
-- Each installation logs in with an account of its own ('bv' followed by its d_makine_kodu_yeni),
-- made by kurulum_kaydet with a password only that installation knows. The procedures run with
-- their definer's rights and check that every machine identifier they are given belongs to the
-- calling account, so one installation cannot read or change another's record.
SET NAMES utf8mb4;

CREATE DATABASE IF NOT EXISTS balik DEFAULT CHARACTER SET latin5 COLLATE latin5_turkish_ci;
USE balik;

-- One record per installation, keyed by the two machine identifiers the program sends. It holds
-- the options the program mirrors into its windows at start.
CREATE TABLE kullanici (
  id                             INT AUTO_INCREMENT PRIMARY KEY,
  makine_kodu                    VARCHAR(20)  NOT NULL,
  makine_kodu_yeni               VARCHAR(20)  NOT NULL,
  e_mail                         VARCHAR(100) NULL,
  manuel_guncelle                TINYINT      NOT NULL DEFAULT 0,  -- 1: force the update
  chat_izni                      TINYINT      NOT NULL DEFAULT 1,  -- 1: this user may chat
  yb_restart_active              SMALLINT     NOT NULL DEFAULT 0,
  yb_simulate_mouse_1            SMALLINT     NOT NULL DEFAULT 0,
  yb_simulate_mouse_2            SMALLINT     NOT NULL DEFAULT 0,
  yb_simulate_mouse_3            SMALLINT     NOT NULL DEFAULT 0,
  yb_simulate_mouse_4            SMALLINT     NOT NULL DEFAULT 0,
  yb_mouse_x1                    INT          NOT NULL DEFAULT 0,
  yb_mouse_y1                    INT          NOT NULL DEFAULT 0,
  yb_mouse_wait1                 INT          NOT NULL DEFAULT 10,
  yb_mouse_x2                    INT          NOT NULL DEFAULT 0,
  yb_mouse_y2                    INT          NOT NULL DEFAULT 0,
  yb_mouse_wait2                 INT          NOT NULL DEFAULT 10,
  yb_mouse_x3                    INT          NOT NULL DEFAULT 0,
  yb_mouse_y3                    INT          NOT NULL DEFAULT 0,
  yb_mouse_wait3                 INT          NOT NULL DEFAULT 10,
  yb_mouse_x4                    INT          NOT NULL DEFAULT 0,
  yb_mouse_y4                    INT          NOT NULL DEFAULT 0,
  yb_mouse_wait4                 INT          NOT NULL DEFAULT 10,
  restart_emilator               VARCHAR(255) NOT NULL DEFAULT '',
  restart_icon_konumu            INT          NOT NULL DEFAULT 0,
  tekrar_restart_bekleme_suresi  INT          NOT NULL DEFAULT 0,
  yesil_paket_ac                 SMALLINT     NOT NULL DEFAULT 0,
  strike_bekleme_suresi          INT          NOT NULL DEFAULT 2,
  kullanici_tanimli_restart      SMALLINT     NOT NULL DEFAULT 0,
  ekran_goruntusu12              SMALLINT     NOT NULL DEFAULT 0,
  ekran_goruntusu13              SMALLINT     NOT NULL DEFAULT 0,
  ekran_goruntusu14              SMALLINT     NOT NULL DEFAULT 0,
  ekran_goruntusu15              SMALLINT     NOT NULL DEFAULT 0,
  blue560                        SMALLINT     NOT NULL DEFAULT 0,
  olusturma                      DATETIME     NOT NULL DEFAULT CURRENT_TIMESTAMP,
  son_giris                      DATETIME     NULL,
  son_resim_cagir                DATETIME     NULL,
  hesap                          VARCHAR(80)  NULL,  -- the installation's own account
  UNIQUE KEY uk_kullanici_makine_kodu_yeni (makine_kodu_yeni),
  UNIQUE KEY uk_kullanici_makine_kodu (makine_kodu),
  UNIQUE KEY uk_kullanici_hesap (hesap)
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Installation identifiers (registry GUIDs) seen per machine.
CREATE TABLE kullanici_takip (
  makine_kodu  VARCHAR(20) NOT NULL,
  guid         VARCHAR(40) NOT NULL,
  ilk_gorulme  DATETIME    NOT NULL DEFAULT CURRENT_TIMESTAMP,
  son_gorulme  DATETIME    NOT NULL DEFAULT CURRENT_TIMESTAMP,
  sayi         INT         NOT NULL DEFAULT 1,
  PRIMARY KEY (makine_kodu, guid)
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Released versions; the newest row is the current one.
CREATE TABLE versiyon (
  id                   INT AUTO_INCREMENT PRIMARY KEY,
  versiyon             VARCHAR(30)   NOT NULL,
  guncelleme_aciklama  VARCHAR(4000) NOT NULL DEFAULT '',
  guncelleme_link      VARCHAR(255)  NOT NULL,
  guncelleme_link_2    VARCHAR(255)  NOT NULL,
  yayin                DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- The chat desk: 0 closed, 1 online, 2 offline (messages are answered later). One row.
CREATE TABLE chat_ayar (
  id          TINYINT PRIMARY KEY,
  chat_durum  TINYINT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Chat history per machine. getirildi marks a message the program has already fetched, so
-- mode 2 of chat_cagir returns only the new ones.
CREATE TABLE chat_mesaj (
  id               INT AUTO_INCREMENT PRIMARY KEY,
  makine_kodu      VARCHAR(20)   NOT NULL,
  kullanici_admin  TINYINT       NOT NULL,  -- 1: written by the user; else by an operator
  mesaj            VARCHAR(1000) NOT NULL,
  getirildi        TINYINT       NOT NULL DEFAULT 0,
  zaman            DATETIME      NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_chat_mesaj_makine (makine_kodu, id)
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Template pictures the program loads at start, in row order.
CREATE TABLE resim (
  sira   INT PRIMARY KEY,
  ad     VARCHAR(64) NOT NULL,
  resim  MEDIUMBLOB  NULL
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Usage counters per machine, emulator text and process code.
CREATE TABLE balik_sayisi (
  makine_kodu_yeni  VARCHAR(20) NOT NULL,
  emilator          VARCHAR(50) NOT NULL,
  islem             SMALLINT    NOT NULL,
  sayi              INT         NOT NULL DEFAULT 0,
  son               DATETIME    NOT NULL DEFAULT CURRENT_TIMESTAMP,
  PRIMARY KEY (makine_kodu_yeni, emilator, islem)
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Small screen crops the program uploads at process starts.
CREATE TABLE kullanici_resim (
  id                    INT AUTO_INCREMENT PRIMARY KEY,
  makine_kodu           VARCHAR(20) NOT NULL,
  cast_resim            MEDIUMBLOB  NULL,
  duel_resim            MEDIUMBLOB  NULL,
  fishing_battle_resim  MEDIUMBLOB  NULL,
  zaman                 DATETIME    NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY ix_kullanici_resim_makine (makine_kodu)
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

-- Help topics: group index, position in the group, caption and link ("0": not written yet).
CREATE TABLE yardim (
  sira          INT PRIMARY KEY,
  group_kod     SMALLINT     NOT NULL,
  item          INT          NOT NULL,
  item_caption  VARCHAR(200) NOT NULL,
  link          VARCHAR(255) NOT NULL DEFAULT '0'
) ENGINE=InnoDB DEFAULT CHARSET=latin5;

DELIMITER //

-- ---------------------------------------------------------------- accounts

-- The calling account's user name (USER() is the session's login, not this routine's definer).
CREATE FUNCTION arayan_hesap() RETURNS VARCHAR(80) CHARSET latin5
  NOT DETERMINISTIC READS SQL DATA
  RETURN SUBSTRING_INDEX(USER(), '@', 1) //

-- Operators answer the chat; they hold the role brenvale_operator.
CREATE FUNCTION operator_mu() RETURNS TINYINT
  NOT DETERMINISTIC READS SQL DATA
  RETURN EXISTS (SELECT 1 FROM mysql.roles_mapping
                  WHERE User = arayan_hesap() AND Role = 'brenvale_operator') //

-- Refuses a d_makine_kodu that is not the calling account's own.
CREATE PROCEDURE hesap_kodu_dogrula(IN d_makine_kodu VARCHAR(20))
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kullanici
                  WHERE hesap = arayan_hesap() AND makine_kodu = d_makine_kodu) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'The machine identifier does not belong to this account';
  END IF;
END //

-- Refuses a d_makine_kodu_yeni that is not the calling account's own.
CREATE PROCEDURE hesap_yeni_dogrula(IN d_makine_kodu_yeni VARCHAR(20))
BEGIN
  IF NOT EXISTS (SELECT 1 FROM kullanici
                  WHERE hesap = arayan_hesap() AND makine_kodu_yeni = d_makine_kodu_yeni) THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'The machine identifier does not belong to this account';
  END IF;
END //

-- Registers a new installation: its record and its own account 'bv<d_makine_kodu_yeni>'@'%'
-- with the password the installation chose. An installation that is registered already (either
-- identifier, or the account) is refused, so nobody can take over an existing record.
CREATE PROCEDURE kurulum_kaydet(
  IN d_makine_kodu       VARCHAR(20),
  IN d_makine_kodu_yeni  VARCHAR(20),
  IN d_sifre             VARCHAR(64))
BEGIN
  DECLARE v_hesap VARCHAR(80);
  IF d_makine_kodu IS NULL OR d_makine_kodu NOT REGEXP '^[0-9]{1,20}$'
     OR d_makine_kodu_yeni IS NULL OR d_makine_kodu_yeni NOT REGEXP '^[0-9]{1,20}$' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'The machine identifiers must be decimal numbers';
  END IF;
  -- Letters and digits only: the password goes into the account statement quoted, never raw.
  IF d_sifre IS NULL OR d_sifre NOT REGEXP BINARY '^[A-Za-z0-9]{24,64}$' THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'The password must be 24 to 64 letters and digits';
  END IF;
  SET v_hesap = CONCAT('bv', d_makine_kodu_yeni);
  IF EXISTS (SELECT 1 FROM kullanici
              WHERE makine_kodu = d_makine_kodu OR makine_kodu_yeni = d_makine_kodu_yeni
                 OR hesap = v_hesap)
     OR EXISTS (SELECT 1 FROM mysql.user WHERE User = v_hesap) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'This installation is registered already';
  END IF;

  INSERT INTO kullanici (makine_kodu, makine_kodu_yeni, hesap, son_giris)
  VALUES (d_makine_kodu, d_makine_kodu_yeni, v_hesap, NOW());
  SET @kurulum_sql = CONCAT('CREATE USER ', QUOTE(v_hesap), '@''%'' IDENTIFIED BY ',
                            QUOTE(d_sifre));
  PREPARE kurulum FROM @kurulum_sql;
  SET @kurulum_sql = NULL;  -- the password does not stay in the session
  EXECUTE kurulum;
  DEALLOCATE PREPARE kurulum;
  SET @kurulum_sql = CONCAT('GRANT brenvale_service TO ', QUOTE(v_hesap), '@''%''');
  PREPARE kurulum FROM @kurulum_sql;
  EXECUTE kurulum;
  DEALLOCATE PREPARE kurulum;
  SET @kurulum_sql = CONCAT('SET DEFAULT ROLE brenvale_service FOR ', QUOTE(v_hesap), '@''%''');
  PREPARE kurulum FROM @kurulum_sql;
  EXECUTE kurulum;
  DEALLOCATE PREPARE kurulum;
  SET @kurulum_sql = NULL;
END //

-- ---------------------------------------------------------------- user record

CREATE PROCEDURE kullanici_olustur_yeni_12(
  IN  d_makine_kodu                    VARCHAR(20),
  IN  d_makine_kodu_yeni               VARCHAR(20),
  IN  d_e_mail                         VARCHAR(100),
  OUT o_chat_varmi                     INT,
  OUT o_yb_restart_active              SMALLINT,
  OUT o_yb_simulate_mouse_1            SMALLINT,
  OUT o_yb_simulate_mouse_2            SMALLINT,
  OUT o_yb_simulate_mouse_3            SMALLINT,
  OUT o_yb_simulate_mouse_4            SMALLINT,
  OUT o_yb_mouse_x1                    INT,
  OUT o_yb_mouse_y1                    INT,
  OUT o_yb_mouse_wait1                 INT,
  OUT o_yb_mouse_x2                    INT,
  OUT o_yb_mouse_y2                    INT,
  OUT o_yb_mouse_wait2                 INT,
  OUT o_yb_mouse_x3                    INT,
  OUT o_yb_mouse_y3                    INT,
  OUT o_yb_mouse_wait3                 INT,
  OUT o_yb_mouse_x4                    INT,
  OUT o_yb_mouse_y4                    INT,
  OUT o_yb_mouse_wait4                 INT,
  OUT o_restart_emilator               VARCHAR(255),
  OUT o_restart_icon_konumu            INT,
  OUT o_tekrar_restart_bekleme_suresi  INT,
  OUT o_yesil_paket_ac                 SMALLINT,
  OUT o_strike_bekleme_suresi          INT,
  OUT o_kullanici_tanimli_restart      SMALLINT,
  OUT o_EkranGoruntusu12               SMALLINT,
  OUT o_EkranGoruntusu13               SMALLINT,
  OUT o_EkranGoruntusu14               SMALLINT,
  OUT o_EkranGoruntusu15               SMALLINT,
  OUT o_blue560                        SMALLINT)
BEGIN
  CALL hesap_kodu_dogrula(d_makine_kodu);
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  -- A NULL address keeps the stored one. The record itself is made by kurulum_kaydet.
  UPDATE kullanici SET e_mail = COALESCE(d_e_mail, e_mail), son_giris = NOW()
   WHERE makine_kodu_yeni = d_makine_kodu_yeni;

  SELECT yb_restart_active, yb_simulate_mouse_1, yb_simulate_mouse_2, yb_simulate_mouse_3,
         yb_simulate_mouse_4, yb_mouse_x1, yb_mouse_y1, yb_mouse_wait1, yb_mouse_x2, yb_mouse_y2,
         yb_mouse_wait2, yb_mouse_x3, yb_mouse_y3, yb_mouse_wait3, yb_mouse_x4, yb_mouse_y4,
         yb_mouse_wait4, restart_emilator, restart_icon_konumu, tekrar_restart_bekleme_suresi,
         yesil_paket_ac, strike_bekleme_suresi, kullanici_tanimli_restart, ekran_goruntusu12,
         ekran_goruntusu13, ekran_goruntusu14, ekran_goruntusu15, blue560
    INTO o_yb_restart_active, o_yb_simulate_mouse_1, o_yb_simulate_mouse_2, o_yb_simulate_mouse_3,
         o_yb_simulate_mouse_4, o_yb_mouse_x1, o_yb_mouse_y1, o_yb_mouse_wait1, o_yb_mouse_x2,
         o_yb_mouse_y2, o_yb_mouse_wait2, o_yb_mouse_x3, o_yb_mouse_y3, o_yb_mouse_wait3,
         o_yb_mouse_x4, o_yb_mouse_y4, o_yb_mouse_wait4, o_restart_emilator,
         o_restart_icon_konumu, o_tekrar_restart_bekleme_suresi, o_yesil_paket_ac,
         o_strike_bekleme_suresi, o_kullanici_tanimli_restart, o_EkranGoruntusu12,
         o_EkranGoruntusu13, o_EkranGoruntusu14, o_EkranGoruntusu15, o_blue560
    FROM kullanici WHERE makine_kodu_yeni = d_makine_kodu_yeni;

  SELECT COUNT(*) INTO o_chat_varmi FROM chat_mesaj
   WHERE makine_kodu = d_makine_kodu AND kullanici_admin <> 1 AND getirildi = 0;
END //

CREATE PROCEDURE kullanici_takip_ekle(
  IN d_makine_kodu  VARCHAR(20),
  IN d_guid         VARCHAR(40))
BEGIN
  CALL hesap_kodu_dogrula(d_makine_kodu);
  INSERT INTO kullanici_takip (makine_kodu, guid) VALUES (d_makine_kodu, d_guid)
  ON DUPLICATE KEY UPDATE son_gorulme = NOW(), sayi = sayi + 1;
END //

CREATE PROCEDURE kullanici_ayar_kaydet_1(
  IN d_makine_kodu_yeni       VARCHAR(20),
  IN d_yesil_paket_ac         SMALLINT,
  IN d_strike_bekleme_suresi  INT,
  IN d_blue560                SMALLINT)
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  UPDATE kullanici
     SET yesil_paket_ac = d_yesil_paket_ac,
         strike_bekleme_suresi = d_strike_bekleme_suresi,
         blue560 = d_blue560
   WHERE makine_kodu_yeni = d_makine_kodu_yeni;
END //

-- ---------------------------------------------------------------- version check

CREATE PROCEDURE kullanici_kontrol_2(
  IN  d_makine_kodu      VARCHAR(20),
  OUT o_manuel_guncelle  INT)
BEGIN
  CALL hesap_kodu_dogrula(d_makine_kodu);
  SELECT COALESCE(MAX(manuel_guncelle), 0) INTO o_manuel_guncelle
    FROM kullanici WHERE makine_kodu = d_makine_kodu;
END //

CREATE PROCEDURE versiyon_kontrol_2()
BEGIN
  SELECT versiyon, guncelleme_aciklama, guncelleme_link, guncelleme_link_2
    FROM versiyon ORDER BY id DESC;
END //

-- The user was handed the forced update: do not force it again.
CREATE PROCEDURE kullanici_manuel_guncelle(
  IN d_makine_kodu_yeni  VARCHAR(20))
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  UPDATE kullanici SET manuel_guncelle = 0 WHERE makine_kodu_yeni = d_makine_kodu_yeni;
END //

-- ---------------------------------------------------------------- live chat

CREATE PROCEDURE chat_durum(
  IN  d_makine_kodu           VARCHAR(20),
  OUT o_chat_durum            INT,
  OUT o_kullanici_chat_durum  INT)
BEGIN
  CALL hesap_kodu_dogrula(d_makine_kodu);
  SELECT COALESCE(MAX(chat_durum), 0) INTO o_chat_durum FROM chat_ayar WHERE id = 1;
  SELECT COALESCE(MAX(chat_izni), 0) INTO o_kullanici_chat_durum
    FROM kullanici WHERE makine_kodu = d_makine_kodu;
END //

-- Mode 1: the whole history; mode 2: only messages not fetched before. Either way everything
-- returned counts as fetched afterwards.
CREATE PROCEDURE chat_cagir(
  IN d_makine_kodu        VARCHAR(20),
  IN d_getirilecek_data   INT)
BEGIN
  DECLARE v_son INT;
  CALL hesap_kodu_dogrula(d_makine_kodu);
  SELECT COALESCE(MAX(id), 0) INTO v_son FROM chat_mesaj WHERE makine_kodu = d_makine_kodu;

  SELECT kullanici_admin, mesaj FROM chat_mesaj
   WHERE makine_kodu = d_makine_kodu AND id <= v_son
     AND (d_getirilecek_data = 1 OR getirildi = 0)
   ORDER BY id;

  UPDATE chat_mesaj SET getirildi = 1
   WHERE makine_kodu = d_makine_kodu AND id <= v_son AND getirildi = 0;
END //

-- The program shows its user's own message at once, so that one counts as fetched already.
-- A user writes only into their own chat and only as themself; an operator writes to anyone.
CREATE PROCEDURE chat_ekle(
  IN d_makine_kodu      VARCHAR(20),
  IN d_mesaj            VARCHAR(1000),
  IN d_kullanici_admin  INT)
BEGIN
  IF NOT operator_mu() THEN
    CALL hesap_kodu_dogrula(d_makine_kodu);
    IF NOT (d_kullanici_admin <=> 1) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Only an operator may write operator messages';
    END IF;
  END IF;
  INSERT INTO chat_mesaj (makine_kodu, kullanici_admin, mesaj, getirildi)
  VALUES (d_makine_kodu, d_kullanici_admin, d_mesaj, IF(d_kullanici_admin = 1, 1, 0));
END //

-- ---------------------------------------------------------------- catch records

CREATE PROCEDURE balik_sayisi_arttir(
  IN  d_makine_kodu_yeni   VARCHAR(20),
  IN  d_emilator           VARCHAR(50),
  IN  arttirilacak_islem   SMALLINT,
  OUT o_chat_varmi         INT)
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  INSERT INTO balik_sayisi (makine_kodu_yeni, emilator, islem, sayi)
  VALUES (d_makine_kodu_yeni, d_emilator, arttirilacak_islem, 1)
  ON DUPLICATE KEY UPDATE sayi = sayi + 1, son = NOW();

  SELECT COUNT(*) INTO o_chat_varmi
    FROM chat_mesaj m JOIN kullanici k ON k.makine_kodu = m.makine_kodu
   WHERE k.makine_kodu_yeni = d_makine_kodu_yeni AND m.kullanici_admin <> 1 AND m.getirildi = 0;
END //

CREATE PROCEDURE kullanici_resim_gonder(
  IN d_makine_kodu           VARCHAR(20),
  IN d_cast_resim            MEDIUMBLOB,
  IN d_duel_resim            MEDIUMBLOB,
  IN d_fishing_battle_resim  MEDIUMBLOB)
BEGIN
  CALL hesap_kodu_dogrula(d_makine_kodu);
  INSERT INTO kullanici_resim (makine_kodu, cast_resim, duel_resim, fishing_battle_resim)
  VALUES (d_makine_kodu, d_cast_resim, d_duel_resim, d_fishing_battle_resim);
END //

CREATE PROCEDURE oniki_onuc_yildiz_kaydet(
  IN d_makine_kodu_yeni  VARCHAR(20),
  IN d_12                SMALLINT,
  IN d_13                SMALLINT,
  IN d_14                SMALLINT,
  IN d_15                SMALLINT)
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  UPDATE kullanici
     SET ekran_goruntusu12 = d_12, ekran_goruntusu13 = d_13,
         ekran_goruntusu14 = d_14, ekran_goruntusu15 = d_15
   WHERE makine_kodu_yeni = d_makine_kodu_yeni;
END //

-- ---------------------------------------------------------------- help

CREATE PROCEDURE yardim_cagir()
BEGIN
  SELECT sira, group_kod, item, item_caption, link FROM yardim ORDER BY sira;
END //

-- ---------------------------------------------------------------- templates

CREATE PROCEDURE resim_cagir_yeni(
  IN d_makine_kodu_yeni  VARCHAR(20))
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  UPDATE kullanici SET son_resim_cagir = NOW() WHERE makine_kodu_yeni = d_makine_kodu_yeni;
  SELECT resim FROM resim ORDER BY sira;
END //

-- ---------------------------------------------------------------- restart settings

CREATE PROCEDURE restart_duzenle_3(
  IN d_makine_kodu_yeni               VARCHAR(20),
  IN d_yb_restart_active              SMALLINT,
  IN d_yb_simulate_mouse_1            SMALLINT,
  IN d_yb_simulate_mouse_2            SMALLINT,
  IN d_yb_simulate_mouse_3            SMALLINT,
  IN d_yb_simulate_mouse_4            SMALLINT,
  IN d_yb_mouse_x1                    INT,
  IN d_yb_mouse_y1                    INT,
  IN d_yb_mouse_wait1                 INT,
  IN d_yb_mouse_x2                    INT,
  IN d_yb_mouse_y2                    INT,
  IN d_yb_mouse_wait2                 INT,
  IN d_yb_mouse_x3                    INT,
  IN d_yb_mouse_y3                    INT,
  IN d_yb_mouse_wait3                 INT,
  IN d_yb_mouse_x4                    INT,
  IN d_yb_mouse_y4                    INT,
  IN d_yb_mouse_wait4                 INT,
  IN d_restart_emilator               VARCHAR(255),
  IN d_restart_icon_konumu            INT,
  IN d_tekrar_restart_bekleme_suresi  INT)
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  UPDATE kullanici
     SET yb_restart_active = d_yb_restart_active,
         yb_simulate_mouse_1 = d_yb_simulate_mouse_1, yb_simulate_mouse_2 = d_yb_simulate_mouse_2,
         yb_simulate_mouse_3 = d_yb_simulate_mouse_3, yb_simulate_mouse_4 = d_yb_simulate_mouse_4,
         yb_mouse_x1 = d_yb_mouse_x1, yb_mouse_y1 = d_yb_mouse_y1, yb_mouse_wait1 = d_yb_mouse_wait1,
         yb_mouse_x2 = d_yb_mouse_x2, yb_mouse_y2 = d_yb_mouse_y2, yb_mouse_wait2 = d_yb_mouse_wait2,
         yb_mouse_x3 = d_yb_mouse_x3, yb_mouse_y3 = d_yb_mouse_y3, yb_mouse_wait3 = d_yb_mouse_wait3,
         yb_mouse_x4 = d_yb_mouse_x4, yb_mouse_y4 = d_yb_mouse_y4, yb_mouse_wait4 = d_yb_mouse_wait4,
         restart_emilator = COALESCE(d_restart_emilator, ''),
         restart_icon_konumu = d_restart_icon_konumu,
         tekrar_restart_bekleme_suresi = d_tekrar_restart_bekleme_suresi
   WHERE makine_kodu_yeni = d_makine_kodu_yeni;
END //

CREATE PROCEDURE kullanici_tanimli_restart_kaydet(
  IN d_makine_kodu_yeni  VARCHAR(20),
  IN d_dakika            SMALLINT)
BEGIN
  CALL hesap_yeni_dogrula(d_makine_kodu_yeni);
  UPDATE kullanici SET kullanici_tanimli_restart = d_dakika
   WHERE makine_kodu_yeni = d_makine_kodu_yeni;
END //

DELIMITER ;
